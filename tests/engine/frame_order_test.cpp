#include <gtest/gtest.h>

#include "engine/recorder.h"
#include "platform/core/engine.h"
#include "platform/core/module.h"

namespace plumora {
namespace {

using test::Recorder;
using Events = std::vector<std::string>;
constexpr double kFrame60 = 1.0 / 60.0;

// A module that marks where the engine's module hooks fall in the frame.
class MarkerModule : public EngineModule {
 public:
  explicit MarkerModule(Events& events) : events_(events) {}
  void BeginFrame() override { events_.push_back("input"); }
  void FixedStep(float) override { events_.push_back("physics"); }
  void Draw() override { events_.push_back("draw"); }
  void EndFrame() override { events_.push_back("end"); }

 private:
  Events& events_;
};

// Records its routine's resumption between the every-frame and after-every-frame calls.
class RoutineMarker : public Behaviour {
 public:
  explicit RoutineMarker(Events& events) : events_(events) {}

 protected:
  void Start() override { StartRoutine(Tick()); }
  Routine Tick() {
    for (;;) {
      co_await NextFrame{};
      events_.push_back("routine");
    }
  }

 private:
  Events& events_;
};

TEST(FrameOrder, PhasesRunInTheWrittenOrder) {
  Events events;  // outlives the engine, whose teardown still records
  Engine engine;
  engine.AddModule<MarkerModule>(events);
  GameObject* a = engine.CreateObject("a");
  a->AddComponent<Recorder>(events, "a");
  a->AddComponent<RoutineMarker>(events);
  engine.Frame(Clock::kFixedDeltaTime);  // first frame: no fixed update before Start
  events.clear();
  engine.Frame(Clock::kFixedDeltaTime);
  EXPECT_EQ(events, (Events{"input", "a.fixed", "physics", "a.update", "routine", "a.late", "draw", "end"}));
}

TEST(FrameOrder, StartRunsOnceBeforeTheFirstUpdateAndFixedUpdate) {
  Events events;  // outlives the engine, whose teardown still records
  Engine engine;
  GameObject* a = engine.CreateObject("a");
  a->AddComponent<Recorder>(events, "a");
  EXPECT_EQ(events, (Events{"a.create", "a.enable"}));
  events.clear();
  // A frame long enough for a fixed step: the new behaviour gets none until it started.
  engine.Frame(Clock::kFixedDeltaTime);
  engine.Frame(Clock::kFixedDeltaTime);
  EXPECT_EQ(events, (Events{"a.start", "a.update", "a.late", "a.fixed", "a.update", "a.late"}));
}

TEST(FrameOrder, CreationOrderWithinEachMoment) {
  Events events;  // outlives the engine, whose teardown still records
  Engine engine;
  GameObject* second = nullptr;
  {
    Engine::BuildScope build(engine);
    GameObject* first = engine.CreateObject("first");
    second = engine.CreateObject("second");
    first->AddComponent<Recorder>(events, "A");
    second->AddComponent<Recorder>(events, "B");
    first->AddComponent<Recorder>(events, "C");
    EXPECT_TRUE(events.empty()) << "moments wait for the end of the build";
  }
  EXPECT_EQ(events, (Events{"A.create", "A.enable", "B.create", "B.enable", "C.create", "C.enable"}));
  events.clear();
  engine.Frame(kFrame60);
  EXPECT_EQ(events, (Events{"A.start", "B.start", "C.start", "A.update", "B.update", "C.update", "A.late",
                            "B.late", "C.late"}));
  (void)second;
}

TEST(FrameOrder, BehaviourCreatedDuringUpdateStartsNextFrame) {
  Events events;  // outlives the engine, whose teardown still records
  Engine engine;
  struct Spawner : Behaviour {
    Events* events = nullptr;
    bool spawned = false;
    void Update() override {
      if (spawned) return;
      spawned = true;
      gameObject().GetEngine().CreateObject("late")->AddComponent<Recorder>(*events, "late");
    }
  };
  engine.CreateObject("s")->AddComponent<Spawner>()->events = &events;
  engine.Frame(kFrame60);
  EXPECT_EQ(events, (Events{"late.create", "late.enable"}));
  engine.Frame(kFrame60);
  EXPECT_EQ(events, (Events{"late.create", "late.enable", "late.start", "late.update", "late.late"}));
}

struct StepCase {
  float timeScale;
  int frames;
  int expectedSteps;
};

class FixedSteps : public ::testing::TestWithParam<StepCase> {};

TEST_P(FixedSteps, ConsumeScaledTime) {
  Events events;  // outlives the engine, whose teardown still records
  Engine engine;
  engine.AddModule<MarkerModule>(events);
  engine.GetClock().SetTimeScale(GetParam().timeScale);
  engine.RunFrames(GetParam().frames, kFrame60);
  EXPECT_EQ(std::count(events.begin(), events.end(), "physics"), GetParam().expectedSteps);
}

INSTANTIATE_TEST_SUITE_P(TimeScales, FixedSteps,
                         ::testing::Values(StepCase{1.0f, 60, 50},    // one second: 50 steps of 0.02 s
                                           StepCase{1.0f, 3, 2},      // 0.05 s
                                           StepCase{0.7f, 60, 35},    // 0.7 s of scaled time
                                           StepCase{0.7f, 600, 350},  // no drift over ten seconds
                                           StepCase{0.0f, 600, 0}));  // paused: no physics at all

TEST(FixedSteps, HitchIsCappedAndTheRestDropped) {
  Events events;  // outlives the engine, whose teardown still records
  Engine engine;
  engine.AddModule<MarkerModule>(events);
  engine.Frame(5.0);  // a five-second stall counts as a third of a second
  EXPECT_EQ(std::count(events.begin(), events.end(), "physics"), 16);
  EXPECT_FLOAT_EQ(engine.GetClock().DeltaTime(), Clock::kMaxDeltaTime);
  EXPECT_FLOAT_EQ(engine.GetClock().UnscaledDeltaTime(), 5.0f);
}

}  // namespace
}  // namespace plumora
