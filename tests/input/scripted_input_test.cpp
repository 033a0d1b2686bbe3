/*
 * Drives an Engine whose Input module reads from a ScriptedInput, and checks what the static Input
 * queries report frame by frame. Actions scripted between two Frame calls show in the next frame,
 * while a tap queued from inside a frame waits for the one after. A FlapReader on a "bird" object
 * records the frames in which it saw a press and counts the flaps its physics steps carry out,
 * which ties the input phases to the game's update order.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/core/engine.h"
#include "platform/input/input.h"
#include "platform/input/scripted_input.h"

namespace plumora {
namespace {

// Frames shorter than a physics step, so several frames pass between two steps.
constexpr double kShortFrame = 0.005;

// Reads input the way the bird does: a press (or Space) in Update asks for a flap, and
// the next physics step carries it out.
class FlapReader : public Behaviour {
 public:
  // Holds the frame number of each Update that saw a press; a touch and Space in the same frame
  // add one entry.
  std::vector<std::int64_t> pressFrames;
  int flaps = 0;

 protected:
  void Update() override {
    if (Input::PrimaryPressBegan() || Input::GetKeyDown(Key::Space)) {
      pressFrames.push_back(Time::FrameCount());
      // This is a flag and not a counter, so presses in several frames before one physics step
      // merge into a single flap.
      didFlap_ = true;
    }
  }
  void FixedUpdate() override {
    if (!didFlap_) return;
    ++flaps;
    // Clearing the flag here uses the request up; otherwise each later physics step would flap
    // again.
    didFlap_ = false;
  }

 private:
  bool didFlap_ = false;
};

class ScriptedInputTest : public ::testing::Test {
 protected:
  ScriptedInputTest() {
    auto source = std::make_unique<ScriptedInput>();
    // The raw pointer has to be taken before the move below, which hands ownership to the engine
    // and leaves `source` null. The tests script the input through this pointer.
    script = source.get();
    engine.AddModule<Input>(std::move(source));
    reader = engine.CreateObject("bird")->AddComponent<FlapReader>();
  }

  Engine engine;
  ScriptedInput* script = nullptr;
  FlapReader* reader = nullptr;
};

TEST_F(ScriptedInputTest, TwoTapsBeforeOnePhysicsStepArePressesInTheirFramesAndOneFlap) {
  engine.Frame(kShortFrame);  // frame 1: the reader starts
  script->Tap({10, 20});
  engine.Frame(kShortFrame);  // frame 2
  script->Tap({10, 20});
  engine.Frame(kShortFrame);  // frame 3
  engine.Frame(kShortFrame);  // frame 4: 0.02 s have passed, the first step runs here
  // Update saw the taps in frames 2 and 3 and set the same flag twice; the step in frame 4 then
  // finds one request.
  EXPECT_EQ(reader->pressFrames, (std::vector<std::int64_t>{2, 3}));
  EXPECT_EQ(reader->flaps, 1);
}

TEST_F(ScriptedInputTest, ATapQueuedTwiceForOneFrameIsOnePress) {
  script->Tap({1, 1});
  script->Tap({5, 5});
  // Four frames of 0.005 s leave room for a second press to show up late. The list holds frame 1
  // only, so the second tap was merged and not postponed.
  engine.RunFrames(4, kShortFrame);
  EXPECT_EQ(reader->pressFrames, (std::vector<std::int64_t>{1}));
  EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(ScriptedInputTest, ATapBeginsInTheNextFrameAndEndsInTheOneAfter) {
  script->Tap({30, 40});
  engine.Frame(kShortFrame);
  ASSERT_EQ(Input::TouchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  EXPECT_TRUE(Input::PrimaryPressBegan());
  EXPECT_TRUE(Input::PrimaryHeld());
  EXPECT_EQ(Input::PrimaryPosition(), (Vec2{30, 40}));

  // Nothing was scripted since the tap: its release comes by itself one frame after its press.
  engine.Frame(kShortFrame);
  ASSERT_EQ(Input::TouchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  EXPECT_FALSE(Input::PrimaryPressBegan());
  EXPECT_FALSE(Input::PrimaryHeld());

  engine.Frame(kShortFrame);
  EXPECT_EQ(Input::TouchCount(), 0);
  EXPECT_EQ(Input::PrimaryPosition(), (Vec2{30, 40}));  // where the last press was
}

TEST_F(ScriptedInputTest, TapsInConsecutiveFramesOverlapAsTwoFingers) {
  script->Tap({1, 0});
  engine.Frame(kShortFrame);
  script->Tap({2, 0});
  engine.Frame(kShortFrame);
  // The first tap ends while the second begins.
  ASSERT_EQ(Input::TouchCount(), 2);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Began);
  // The two taps need different finger IDs, because the first is still ending in the frame where
  // the second begins.
  EXPECT_NE(Input::GetTouch(0).fingerId, Input::GetTouch(1).fingerId);
  // The primary position follows the new press and not the finger that is ending.
  EXPECT_EQ(Input::PrimaryPosition(), (Vec2{2, 0}));
}

TEST_F(ScriptedInputTest, AHeldFingerBeginsOnceThenStaysOrMovesThenEnds) {
  struct Step {
    void (*act)(ScriptedInput&);
    TouchPhase phase;
    Vec2 position;
    Vec2 delta;
  };
  // Each step acts, runs one frame and compares. The move from (10, 10) to (14, 13) gives the
  // delta (4, 3); moving to the same point again counts as Stationary, and the release keeps the
  // last position with no delta.
  const Step steps[] = {
      {[](ScriptedInput& s) { s.Press(7, {10, 10}); }, TouchPhase::Began, {10, 10}, {0, 0}},
      {[](ScriptedInput&) {}, TouchPhase::Stationary, {10, 10}, {0, 0}},
      {[](ScriptedInput& s) { s.Move(7, {14, 13}); }, TouchPhase::Moved, {14, 13}, {4, 3}},
      {[](ScriptedInput& s) { s.Move(7, {14, 13}); }, TouchPhase::Stationary, {14, 13}, {0, 0}},
      {[](ScriptedInput& s) { s.Release(7); }, TouchPhase::Ended, {14, 13}, {0, 0}},
  };
  for (const Step& step : steps) {
    step.act(*script);
    engine.Frame(kShortFrame);
    // Names the frame in a failure message; frames 1 to 5 match the five steps in order.
    SCOPED_TRACE(Time::FrameCount());
    ASSERT_EQ(Input::TouchCount(), 1);
    const Touch& touch = Input::GetTouch(0);
    EXPECT_EQ(touch.fingerId, 7);
    EXPECT_EQ(touch.phase, step.phase);
    EXPECT_EQ(touch.position, step.position);
    EXPECT_EQ(touch.deltaPosition, step.delta);
    EXPECT_EQ(Input::PrimaryHeld(), step.phase != TouchPhase::Ended);
  }
  EXPECT_EQ(reader->pressFrames, (std::vector<std::int64_t>{1}));
}

TEST_F(ScriptedInputTest, KeysGoDownInOneFrameAndStayHeldUntilReleased) {
  script->PressKey(Key::Space);
  engine.Frame(kShortFrame);
  EXPECT_TRUE(Input::GetKeyDown(Key::Space));
  EXPECT_TRUE(Input::GetKey(Key::Space));
  EXPECT_FALSE(Input::GetKey(Key::A));
  engine.Frame(kShortFrame);
  EXPECT_FALSE(Input::GetKeyDown(Key::Space));
  EXPECT_TRUE(Input::GetKey(Key::Space));
  script->ReleaseKey(Key::Space);
  engine.Frame(kShortFrame);
  EXPECT_FALSE(Input::GetKey(Key::Space));

  // Two taps before one frame make one press. With the tap queued below, three taps give presses
  // in two frames, and by the third the key is up again.
  script->TapKey(Key::Escape);
  script->TapKey(Key::Escape);
  engine.Frame(kShortFrame);
  EXPECT_TRUE(Input::GetKeyDown(Key::Escape));
  script->TapKey(Key::Escape);
  engine.Frame(kShortFrame);
  EXPECT_TRUE(Input::GetKeyDown(Key::Escape));  // a new press in the very next frame
  engine.Frame(kShortFrame);
  EXPECT_FALSE(Input::GetKey(Key::Escape));
  EXPECT_EQ(reader->pressFrames, (std::vector<std::int64_t>{1}));  // Space only
}

// Queues a tap from inside a frame, as the autopilot does.
class TapInUpdate : public Behaviour {
 public:
  explicit TapInUpdate(ScriptedInput& script) : script_(script) {}
  // Stays true once a press was seen, so it can be read after any later frame.
  bool sawPress = false;

 protected:
  void Update() override {
    // The tap is queued before the check below in the same Update, so a tap that took effect at
    // once would already show in frame 1.
    if (Time::FrameCount() == 1) script_.Tap({0, 0});
    sawPress = sawPress || Input::PrimaryPressBegan();
  }

 private:
  ScriptedInput& script_;
};

TEST_F(ScriptedInputTest, ATapQueuedDuringAFrameIsReadInTheNextOne) {
  auto* tapper = engine.CreateObject("autopilot")->AddComponent<TapInUpdate>(*script);
  engine.Frame(kShortFrame);
  EXPECT_FALSE(tapper->sawPress);
  engine.Frame(kShortFrame);
  EXPECT_TRUE(tapper->sawPress);
  EXPECT_EQ(reader->pressFrames, (std::vector<std::int64_t>{2}));
}

// No Input module is added to this engine. The static queries must still be callable then, and
// answer with no touches, no press and no key.
TEST(InputWithoutModule, QueriesReadNothing) {
  Engine engine;
  engine.Frame(kShortFrame);
  EXPECT_EQ(Input::TouchCount(), 0);
  EXPECT_FALSE(Input::PrimaryPressBegan());
  EXPECT_FALSE(Input::PrimaryHeld());
  EXPECT_FALSE(Input::GetKeyDown(Key::Space));
}

}  // namespace
}  // namespace plumora
