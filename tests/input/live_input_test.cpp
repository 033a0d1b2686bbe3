/*
 * Feeds hand-built SDL events to a LiveInput and checks the InputFrame that sampling produces.
 * HandleEvent only takes an event in; the tests look for its effect after the next Sample, so the
 * two calls alternate. The fixture keeps one input and one frame, and Sample refills that frame,
 * so an expectation on `frame` speaks of the latest Sample call above it.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/input/live_input.h"
#include "support/sdl_events.h"

namespace plumora {
namespace {

constexpr int kWidth = 1080;
constexpr int kHeight = 1920;

using test::FingerEvent;
using test::KeyEvent;
using test::MouseButtonEvent;
using test::MouseMotionEvent;
using test::WindowEvent;

class LiveInputTest : public ::testing::Test {
 protected:
  // No window size is given here, so the mouse tests expect window and pixel coordinates to match
  // one to one until SetWindowSize is called.
  LiveInputTest() { input.SetScreenSize(kWidth, kHeight); }

  // Returns the fixture's own frame, not a copy: a reference kept from an earlier call shows the
  // newer sample after the next one.
  const InputFrame& Sample() {
    input.Sample(frame);
    return frame;
  }

  LiveInput input;
  InputFrame frame;
};

TEST_F(LiveInputTest, TouchesScaleToPixelsWithTheOriginAtTheBottomLeft) {
  struct Case {
    float x, y;
    Vec2 expected;
  };
  // SDL gives fractions of the screen with y growing downwards, so y is flipped before scaling. In
  // the last case 0.25 * 1080 = 270 and (1 - 0.75) * 1920 = 480.
  const Case cases[] = {
      {0.0f, 0.0f, {0, kHeight}},  // SDL's top-left
      {0.0f, 1.0f, {0, 0}},        // bottom-left
      {1.0f, 1.0f, {kWidth, 0}},   // bottom-right
      {0.25f, 0.75f, {270, 480}},
  };
  for (const Case& c : cases) {
    // Down and up both arrive before one sample, which still reports the touch; its end is left
    // for the following sample.
    input.HandleEvent(FingerEvent(SDL_FINGERDOWN, 5, c.x, c.y));
    input.HandleEvent(FingerEvent(SDL_FINGERUP, 5, c.x, c.y));
    const InputFrame& f = Sample();
    ASSERT_EQ(f.touchCount, 1);
    EXPECT_EQ(f.touches[0].position, c.expected) << c.x << ", " << c.y;
    EXPECT_EQ(f.primaryPosition, c.expected);
    // Without this sample the end of finger 5 would still be pending when the next case puts the
    // same finger down.
    Sample();  // its end
  }
}

TEST_F(LiveInputTest, AFingerGoesThroughItsPhases) {
  input.HandleEvent(FingerEvent(SDL_FINGERDOWN, 42, 0.5f, 0.5f));
  EXPECT_EQ(Sample().touches[0].phase, TouchPhase::Began);
  EXPECT_TRUE(frame.primaryPressBegan);
  EXPECT_EQ(frame.touches[0].fingerId, 42);

  EXPECT_EQ(Sample().touches[0].phase, TouchPhase::Stationary);
  EXPECT_FALSE(frame.primaryPressBegan);
  EXPECT_TRUE(frame.primaryHeld);

  input.HandleEvent(FingerEvent(SDL_FINGERMOTION, 42, 0.6f, 0.5f));
  EXPECT_EQ(Sample().touches[0].phase, TouchPhase::Moved);
  // The move is 0.1 of the width, 0.1 * 1080 = 108. The tolerance absorbs the rounding of 0.6f and
  // 0.5f; y did not change, so its delta can be compared exactly.
  EXPECT_NEAR(frame.touches[0].deltaPosition.x, 108.0f, 1e-3f);
  EXPECT_EQ(frame.touches[0].deltaPosition.y, 0.0f);

  input.HandleEvent(FingerEvent(SDL_FINGERUP, 42, 0.6f, 0.5f));
  EXPECT_EQ(Sample().touches[0].phase, TouchPhase::Ended);
  EXPECT_FALSE(frame.primaryHeld);
  // An ended touch is reported in one sample and is gone from the next.
  EXPECT_EQ(Sample().touchCount, 0);
}

TEST_F(LiveInputTest, AQuickTapBetweenTwoFramesIsStillSeen) {
  input.HandleEvent(FingerEvent(SDL_FINGERDOWN, 1, 0.5f, 0.5f));
  input.HandleEvent(FingerEvent(SDL_FINGERUP, 1, 0.5f, 0.5f));
  // The release must not overwrite the press it arrived with: each phase gets a sample of its own,
  // or a fast tap would be lost at a low frame rate.
  EXPECT_EQ(Sample().touches[0].phase, TouchPhase::Began);
  EXPECT_TRUE(frame.primaryPressBegan);
  EXPECT_EQ(Sample().touches[0].phase, TouchPhase::Ended);
}

TEST_F(LiveInputTest, TheLeftMouseButtonIsATouchAndSyntheticMouseEventsAreIgnored) {
  // None of these three may become a touch: a button other than the left, a mouse event SDL made
  // from a touch, and a touch SDL made from the mouse. Accepting the last two would count one
  // physical press twice.
  input.HandleEvent(MouseButtonEvent(SDL_MOUSEBUTTONDOWN, 100, 200, SDL_BUTTON_RIGHT));
  input.HandleEvent(MouseButtonEvent(SDL_MOUSEBUTTONDOWN, 100, 200, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID));
  input.HandleEvent(FingerEvent(SDL_FINGERDOWN, 9, 0.5f, 0.5f, SDL_MOUSE_TOUCHID));
  EXPECT_EQ(Sample().touchCount, 0);
  EXPECT_FALSE(frame.primaryPressBegan);

  input.HandleEvent(MouseButtonEvent(SDL_MOUSEBUTTONDOWN, 100, 200));
  ASSERT_EQ(Sample().touchCount, 1);
  EXPECT_EQ(frame.touches[0].fingerId, LiveInput::kMouseFinger);
  EXPECT_EQ(frame.touches[0].phase, TouchPhase::Began);
  // Window y counts from the top, so 200 becomes 1920 - 200 = 1720 from the bottom.
  EXPECT_EQ(frame.touches[0].position, (Vec2{100, kHeight - 200}));
  EXPECT_TRUE(frame.primaryPressBegan);

  input.HandleEvent(MouseMotionEvent(110, 190));
  // This later motion carries the touch mouse ID, so the position must stay at the real mouse's
  // 110, 190.
  input.HandleEvent(MouseMotionEvent(120, 180, SDL_TOUCH_MOUSEID));
  EXPECT_EQ(Sample().touches[0].phase, TouchPhase::Moved);
  EXPECT_EQ(frame.touches[0].position, (Vec2{110, kHeight - 190}));

  input.HandleEvent(MouseButtonEvent(SDL_MOUSEBUTTONUP, 110, 190));
  EXPECT_EQ(Sample().touches[0].phase, TouchPhase::Ended);
}

TEST_F(LiveInputTest, MousePositionsScaleFromWindowToPixelsOnDenseDisplays) {
  // The window is half the pixel size, so coordinates double: (100, 200) becomes (200, 400) from
  // the top, and y ends at 1920 - 400 = 1520.
  input.SetWindowSize(kWidth / 2, kHeight / 2);
  input.HandleEvent(MouseButtonEvent(SDL_MOUSEBUTTONDOWN, 100, 200));
  EXPECT_EQ(Sample().touches[0].position, (Vec2{200, kHeight - 400}));
}

TEST_F(LiveInputTest, KeysMapAndRepeatsAreNotNewPresses) {
  struct Case {
    SDL_Keycode sym;
    Key key;
  };
  const Case cases[] = {{SDLK_SPACE, Key::Space}, {SDLK_a, Key::A},         {SDLK_ESCAPE, Key::Escape},
                        {SDLK_AC_BACK, Key::Back}, {SDLK_RETURN, Key::Return}, {SDLK_LEFT, Key::Left},
                        {SDLK_RIGHT, Key::Right}, {SDLK_UP, Key::Up},         {SDLK_DOWN, Key::Down},
                        {SDLK_BACKSPACE, Key::Backspace}, {SDLK_q, Key::Q},   {SDLK_z, Key::Z},
                        {SDLK_0, Key::Digit0},    {SDLK_9, Key::Digit9}};
  for (const Case& c : cases) {
    input.HandleEvent(KeyEvent(SDL_KEYDOWN, c.sym));
    EXPECT_TRUE(Sample().keyDown[KeyIndex(c.key)]) << c.sym;
    // The last argument marks an auto-repeat. The key stays held, but keyDown must be false, or
    // holding a key would act as a series of presses.
    input.HandleEvent(KeyEvent(SDL_KEYDOWN, c.sym, 1));
    EXPECT_FALSE(Sample().keyDown[KeyIndex(c.key)]) << c.sym;
    EXPECT_TRUE(frame.keyHeld[KeyIndex(c.key)]);
    input.HandleEvent(KeyEvent(SDL_KEYUP, c.sym));
    EXPECT_FALSE(Sample().keyHeld[KeyIndex(c.key)]) << c.sym;
  }
  // F1 has no entry in the table above and must set no key. The loop also shows that the cases
  // before it left nothing held.
  input.HandleEvent(KeyEvent(SDL_KEYDOWN, SDLK_F1));
  Sample();
  for (bool held : frame.keyHeld) EXPECT_FALSE(held);
}

TEST_F(LiveInputTest, LosingFocusLiftsFingersAndKeys) {
  input.HandleEvent(FingerEvent(SDL_FINGERDOWN, 1, 0.5f, 0.5f));
  input.HandleEvent(KeyEvent(SDL_KEYDOWN, SDLK_SPACE));
  Sample();
  // No finger-up or key-up follows here, so the focus loss itself has to lift both. The touch ends
  // as Canceled, which tells it apart from a finger the player raised.
  input.HandleEvent(WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
  EXPECT_EQ(Sample().touches[0].phase, TouchPhase::Canceled);
  EXPECT_FALSE(frame.primaryHeld);
  EXPECT_FALSE(frame.keyHeld[KeyIndex(Key::Space)]);
  EXPECT_EQ(Sample().touchCount, 0);
}

}  // namespace
}  // namespace plumora
