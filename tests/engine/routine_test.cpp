/*
 * Checks on which exact frame a suspended routine or delayed call continues, and what ends it
 * early. The behaviours here start a wait and store the frame number once it is over, with -1
 * meaning that it has not resumed. Tests step the engine at a fixed 1/60 s, so a duration turns
 * directly into a frame count. Scaled waits follow the clock's time scale, real ones ignore it.
 */
#include <gtest/gtest.h>

#include "platform/core/engine.h"

namespace plumora {
namespace {

constexpr double kFrame60 = 1.0 / 60.0;

// Starts one routine on request and records the frame it resumed on.
class Waiter : public Behaviour {
 public:
  enum class Kind { Scaled, Real };
  std::int64_t resumedAt = -1;
  int calls = 0;

  RoutineId Begin(Kind kind, float seconds) { return StartRoutine(Wait(kind, seconds)); }
  void Count() { ++calls; }

 private:
  Routine Wait(Kind kind, float seconds) {
    if (kind == Kind::Scaled) {
      co_await WaitSeconds{seconds};
    } else {
      co_await WaitRealSeconds{seconds};
    }
    resumedAt = Time::FrameCount();
  }
};

struct WaitFixture : ::testing::Test {
  Engine engine;
  // Declared after the engine because members are initialised in order and this one needs the
  // engine to exist.
  Waiter* waiter = engine.CreateObject("w")->AddComponent<Waiter>();
  void SetUp() override { engine.Frame(kFrame60); }  // frame 1; waits begin at clock 1/60
};

TEST_F(WaitFixture, ScaledWaitResumesOnTheFrameItsTimeIsUp) {
  waiter->Begin(Waiter::Kind::Scaled, 0.3f);
  engine.RunFrames(17, kFrame60);
  EXPECT_EQ(waiter->resumedAt, -1);
  engine.Frame(kFrame60);  // frame 19: 18 frames of 1/60 s after the start
  EXPECT_EQ(waiter->resumedAt, 19);
}

TEST_F(WaitFixture, ScaledWaitNeverEndsUnderTimeScaleZero) {
  engine.GetClock().SetTimeScale(0);
  waiter->Begin(Waiter::Kind::Scaled, 0.3f);
  engine.RunFrames(600, kFrame60);
  EXPECT_EQ(waiter->resumedAt, -1);
  engine.GetClock().SetTimeScale(1);
  engine.RunFrames(18, kFrame60);
  // Frame 1 from the set-up, 600 frames at scale zero that add nothing to the wait, then the full
  // 18 frames: 1 + 600 + 18 = 619.
  EXPECT_EQ(waiter->resumedAt, 619);
}

TEST_F(WaitFixture, RealSecondsWaitRunsUnderTimeScaleZero) {
  engine.GetClock().SetTimeScale(0);
  waiter->Begin(Waiter::Kind::Real, 0.5f);
  engine.RunFrames(30, kFrame60);
  // Half a second is 30 frames, counted from frame 1, although scaled time stands still.
  EXPECT_EQ(waiter->resumedAt, 31);
}

// The first routine ends with the deactivation and does not come back when the object is switched
// on again. The second is stopped through its id, so neither reaches the line that sets resumedAt.
TEST_F(WaitFixture, RoutineStopsOnDeactivationAndByItsHandle) {
  waiter->Begin(Waiter::Kind::Scaled, 0.1f);
  waiter->gameObject().SetActive(false);
  waiter->gameObject().SetActive(true);
  RoutineId second = waiter->Begin(Waiter::Kind::Scaled, 0.1f);
  waiter->StopRoutine(second);
  engine.RunFrames(60, kFrame60);
  EXPECT_EQ(waiter->resumedAt, -1);
  EXPECT_EQ(engine.Routines().RoutineCount(), 0u);
}

TEST_F(WaitFixture, RoutineCannotStartOnAnInactiveObject) {
  waiter->gameObject().SetActive(false);
  EXPECT_FALSE(waiter->Begin(Waiter::Kind::Scaled, 0.1f));
  EXPECT_EQ(engine.Routines().RoutineCount(), 0u);
}

// Unlike a routine, a delayed call keeps running while its object is inactive: 6 frames make up
// the 0.1 s. Only destroying the owner cancels it.
TEST_F(WaitFixture, DelayedCallSurvivesDeactivationAndDiesWithItsOwner) {
  waiter->Invoke<&Waiter::Count>(0.1f);
  waiter->gameObject().SetActive(false);
  engine.RunFrames(6, kFrame60);
  EXPECT_EQ(waiter->calls, 1);

  waiter->gameObject().SetActive(true);
  waiter->Invoke<&Waiter::Count>(0.1f);
  engine.Destroy(&waiter->gameObject());
  engine.Frame(kFrame60);  // the owner goes at the end of this frame
  // The waiter is gone by now, so the test asks the engine for its pending calls and no longer
  // reads the pointer.
  EXPECT_EQ(engine.Routines().CallCount(), 0u);
  engine.RunFrames(10, kFrame60);
}

TEST_F(WaitFixture, DelayedCallsRunInScaledTime) {
  engine.GetClock().SetTimeScale(0.5f);
  waiter->Invoke<&Waiter::Count>(0.18f);
  engine.RunFrames(21, kFrame60);  // 21 frames at half speed are 0.175 s
  EXPECT_EQ(waiter->calls, 0);
  engine.Frame(kFrame60);
  // The 22nd frame brings scaled time to 22/120 s, about 0.183, which passes 0.18.
  EXPECT_EQ(waiter->calls, 1);
}

// A routine that deactivates its own object while it runs ends there.
class SelfStopper : public Behaviour {
 public:
  int steps = 0;

 protected:
  void Start() override { StartRoutine(Run()); }
  Routine Run() {
    ++steps;
    // The routine is not cut off at this line; it runs on to the next co_await and is never
    // resumed from there, so steps stays at 1.
    gameObject().SetActive(false);
    co_await NextFrame{};
    ++steps;
  }
};

TEST(Routine, DeactivatingItsOwnObjectEndsIt) {
  Engine engine;
  auto* stopper = engine.CreateObject("s")->AddComponent<SelfStopper>();
  engine.RunFrames(3, kFrame60);
  EXPECT_EQ(stopper->steps, 1);
  EXPECT_EQ(engine.Routines().RoutineCount(), 0u);
}

// Waits for a flag that something outside sets (as an HTTP answer arrives).
class FlagWaiter : public Behaviour {
 public:
  bool flag = false;
  std::int64_t resumedAt = -1;

  void Begin() { StartRoutine(Wait()); }

 private:
  Routine Wait() {
    // The condition receives a pointer to the member, so it reads the flag's current value at each
    // check and not a copy from the start of the wait.
    co_await WaitUntil([](const void* f) { return *static_cast<const bool*>(f); }, &flag);
    resumedAt = Time::FrameCount();
  }
};

TEST(Routine, WaitUntilResumesAtTheFirstFrameItsConditionHoldsNeverTheSameFrame) {
  Engine engine;
  auto* waiter = engine.CreateObject("w")->AddComponent<FlagWaiter>();
  engine.Frame(kFrame60);
  waiter->flag = true;  // already true when the wait begins: still a frame later
  waiter->Begin();
  EXPECT_EQ(waiter->resumedAt, -1);
  engine.Frame(kFrame60);
  EXPECT_EQ(waiter->resumedAt, 2);

  waiter->flag = false;
  waiter->resumedAt = -1;
  waiter->Begin();
  engine.RunFrames(5, kFrame60);
  EXPECT_EQ(waiter->resumedAt, -1);
  waiter->flag = true;
  engine.Frame(kFrame60);
  // The second wait begins after frame 2, five frames pass with the flag down, and the next one is
  // frame 8.
  EXPECT_EQ(waiter->resumedAt, 8);
}

}  // namespace
}  // namespace plumora
