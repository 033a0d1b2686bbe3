#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/front_end.h"
#include "app/options.h"
#include "platform/core/engine.h"
#include "platform/render/renderer.h"
#include "platform/storage/stored_settings.h"
#include "support/sdl_events.h"
#include "support/temp_dir.h"

namespace plumora::test {
namespace {

// Sends the window the events a desktop or a phone would, at set frames, and notes the
// game's pause and quit moments.
class Lifecycle : public Behaviour {
 public:
  std::vector<std::string> heard;
  int frames = 0;

 protected:
  void Update() override {
    ++frames;
    if (frames == 2) PushWindow(SDL_WINDOWEVENT_FOCUS_LOST);
    if (frames == 4) PushWindow(SDL_WINDOWEVENT_FOCUS_GAINED);
    if (frames == 6) Push(SDL_APP_WILLENTERBACKGROUND);  // caught at once by the filter, mid-frame
    if (frames == 7) Push(SDL_APP_DIDENTERFOREGROUND);
    if (frames == 9) Push(SDL_QUIT);
  }
  void OnApplicationPause(bool paused) override {
    heard.push_back("frame " + std::to_string(frames) + (paused ? ": pause" : ": resume"));
  }
  void OnApplicationQuit() override { heard.push_back("frame " + std::to_string(frames) + ": quit"); }

 private:
  static void Push(Uint32 type) {
    SDL_Event e{};
    e.type = type;
    SDL_PushEvent(&e);
  }
  static void PushWindow(Uint8 what) {
    SDL_Event e = WindowEvent(what);
    SDL_PushEvent(&e);
  }
};

class WindowTest : public ::testing::Test {
 protected:
  WindowTest() {
    SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);  // a window without a display
    StoredSettings::UseMemory();
  }
};

// The exit code of a windowed session, which on a desktop has ended when the call returns.
int PlayWindowed(Engine& engine, const Options& options) {
  int code = -1;
  RunWindowed(engine, options, 0, [&code](int ended) { code = ended; });
  return code;
}

TEST_F(WindowTest, FocusAndBackgroundPauseAndQuitEndsTheLoop) {
  Engine engine;
  Options options;
  AddFrontEndModules(engine, options);
  ASSERT_NE(engine.GetModule<Renderer>(), nullptr) << "the dummy display opens a window";
  auto* life = engine.CreateObject("Lifecycle")->AddComponent<Lifecycle>();

  EXPECT_EQ(PlayWindowed(engine, options), 0);
  EXPECT_EQ(life->frames, 9) << "the quit event ends the loop before the next frame";
  EXPECT_EQ(life->heard, (std::vector<std::string>{"frame 2: pause", "frame 4: resume", "frame 6: pause",
                                                   "frame 7: resume", "frame 9: quit"}));
}

TEST_F(WindowTest, AWindowedRunTakesItsScreenshotAtTheAskedFrame) {
  TempDir dir;
  Engine engine;
  Options options;
  options.frames = 5;
  options.screenshot = (dir / "window.png").string();
  options.atFrame = 3;
  AddFrontEndModules(engine, options);
  ASSERT_NE(engine.GetModule<Renderer>(), nullptr);
  EXPECT_EQ(PlayWindowed(engine, options), 0);
  SDL_Surface* shot = IMG_Load(options.screenshot->c_str());
  ASSERT_NE(shot, nullptr) << IMG_GetError();
  EXPECT_EQ(shot->w, 540) << "the portrait desktop window";
  EXPECT_EQ(shot->h, 960);
  SDL_FreeSurface(shot);
}

// The dummy display's software renderer presents at once: the loop keeps one frame per
// refresh itself (60 Hz where the display does not say), so the game's clock runs at the
// speed of the wall's and no frames are drawn that nobody sees.
TEST_F(WindowTest, FramesComeOnePerRefreshWhenTheRendererDoesNotWait) {
  Engine engine;
  Options options;
  options.frames = 13;
  AddFrontEndModules(engine, options);
  ASSERT_NE(engine.GetModule<Renderer>(), nullptr);
  EXPECT_EQ(PlayWindowed(engine, options), 0);
  // The first frame's time is taken as one refresh; the twelve after it are measured.
  EXPECT_GE(engine.GetClock().UnscaledElapsed(), 0.95 * 13 / 60);
}

}  // namespace
}  // namespace plumora::test
