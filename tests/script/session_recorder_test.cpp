#include <SDL.h>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "platform/input/input.h"
#include "platform/input/live_input.h"
#include "platform/input/scripted_input.h"
#include "platform/render/screen.h"
#include "platform/script/input_actions.h"
#include "platform/script/input_script.h"
#include "platform/script/session_recorder.h"
#include "platform/storage/stored_settings.h"
#include "platform/ui/text_input_hook.h"
#include "platform/ui/ui_system.h"
#include "script/script_page.h"
#include "support/sdl_events.h"
#include "support/temp_dir.h"

namespace plumora::test {
namespace {

// What the game saw of one frame's input; finger ids aside, which a script numbers itself.
struct Seen {
  std::vector<std::pair<TouchPhase, Vec2>> touches;
  bool began = false;
  bool held = false;
  Vec2 primary{};
  std::vector<bool> keys;
  bool operator==(const Seen&) const = default;
};

Seen Look() {
  const InputFrame& frame = Input::Frame();
  Seen seen{.began = frame.primaryPressBegan, .held = frame.primaryHeld, .primary = frame.primaryPosition};
  for (int i = 0; i < frame.touchCount; ++i) seen.touches.emplace_back(frame.touches[i].phase, frame.touches[i].position);
  seen.keys.assign(frame.keyDown.begin(), frame.keyDown.end());
  seen.keys.insert(seen.keys.end(), frame.keyHeld.begin(), frame.keyHeld.end());
  return seen;
}

constexpr int kFrames = 20;
// A window half the reference's size, as the desktop's.
constexpr int kWindowWidth = 540;
constexpr int kWindowHeight = 960;

// A session's device events, by the frame they arrive before: fingers with the large ids
// some devices give, a finger put down again before a frame saw it lift, the mouse
// focusing the name field, typing with keys the field keeps from the game, and the window
// losing focus with a finger down.
std::map<int, std::vector<SDL_Event>> Session() {
  const SDL_FingerID big = 123456789012LL;
  return {
      {2, {FingerEvent(SDL_FINGERDOWN, big, 0.25f, 0.5f)}},
      {3, {FingerEvent(SDL_FINGERMOTION, big, 0.3f, 0.5f)}},
      {4, {FingerEvent(SDL_FINGERMOTION, big, 0.35f, 0.55f), FingerEvent(SDL_FINGERUP, big, 0.35f, 0.55f),
           FingerEvent(SDL_FINGERDOWN, big, 0.4f, 0.6f)}},
      {6, {FingerEvent(SDL_FINGERUP, big, 0.4f, 0.6f)}},
      {7, {KeyEvent(SDL_KEYDOWN, SDLK_SPACE)}},
      {8, {KeyEvent(SDL_KEYUP, SDLK_SPACE)}},
      {9, {MouseButtonEvent(SDL_MOUSEBUTTONDOWN, 270, 487)}},
      {10, {MouseButtonEvent(SDL_MOUSEBUTTONUP, 270, 487)}},
      {11, {TextEvent("Zoë"), KeyEvent(SDL_KEYDOWN, SDLK_BACKSPACE), KeyEvent(SDL_KEYUP, SDLK_BACKSPACE)}},
      {12, {KeyEvent(SDL_KEYDOWN, SDLK_a), TextEvent("a!"), KeyEvent(SDL_KEYUP, SDLK_a)}},
      {13, {KeyEvent(SDL_KEYDOWN, SDLK_RETURN), KeyEvent(SDL_KEYUP, SDLK_RETURN)}},
      {14, {FingerEvent(SDL_FINGERDOWN, 42, 0.9f, 0.1f), KeyEvent(SDL_KEYDOWN, SDLK_a)}},
      {15, {WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST)}},
      {16, {FingerEvent(SDL_FINGERDOWN, 987654321098LL, 0.5f, 0.9f)}},
      {17, {FingerEvent(SDL_FINGERUP, 987654321098LL, 0.5f, 0.9f)}},
  };
}

// The page with `source` as its input, played for kFrames frames; `beforeFrame` runs before
// each. Returns what each frame's input was and leaves the name field's text in `typed`.
std::vector<Seen> PlayPage(std::unique_ptr<ScriptedInput> source, std::string& typed,
                           const std::function<void(Engine&, int)>& beforeFrame) {
  Engine engine;
  engine.AddModule<InputActions>(engine);
  engine.AddModule<Input>(std::move(source));
  engine.AddModule<UISystem>();
  ScriptPage page;
  RegisterScriptPage(engine, page);
  engine.LoadSceneNow("ScriptPage");
  std::vector<Seen> seen;
  for (int frame = 1; frame <= kFrames; ++frame) {
    beforeFrame(engine, frame);
    engine.Frame(kFrame);
    seen.push_back(Look());
  }
  typed = page.name->GetText();
  return seen;
}

TEST(SessionRecorder, ARecordedSessionReplaysToTheSameInputInEveryFrame) {
  StoredSettings::UseMemory();
  TempDir dir;
  const std::string path = (dir / "session.txt").string();
  const auto session = Session();

  std::string typedLive;
  auto live = std::make_unique<LiveInput>();
  LiveInput* device = live.get();
  device->SetScreenSize(Screen::kReferenceWidth, Screen::kReferenceHeight);
  device->SetWindowSize(kWindowWidth, kWindowHeight);
  std::unique_ptr<SessionRecorder> recorder;
  const std::vector<Seen> played = PlayPage(std::move(live), typedLive, [&](Engine& engine, int frame) {
    if (recorder == nullptr) {
      recorder = SessionRecorder::Open(path, {.seed = 11, .scene = "ScriptPage"}, engine);
      ASSERT_NE(recorder, nullptr);
      device->SetObserver(recorder.get());
      UITextInput::SetObserver(recorder.get());
    }
    if (auto it = session.find(frame); it != session.end()) {
      for (const SDL_Event& event : it->second) {
        if (!UITextInput::HandleEvent(event)) device->HandleEvent(event);
      }
    }
  });
  UITextInput::SetObserver(nullptr);
  ASSERT_TRUE(recorder->Finish());
  EXPECT_EQ(typedLive, "Zoa!") << "the field kept the typed keys from the game";

  auto loaded = LoadInputScript(path);
  ASSERT_TRUE(std::holds_alternative<InputScript>(loaded)) << std::get<std::string>(loaded);
  std::string typedReplay;
  const std::vector<Seen> replayed =
      PlayPage(std::make_unique<ScriptedInput>(), typedReplay, [&loaded](Engine& engine, int frame) {
        if (frame == 1) engine.GetModule<InputActions>()->Play(std::get<InputScript>(std::move(loaded)));
      });
  ASSERT_EQ(replayed.size(), played.size());
  for (std::size_t i = 0; i < played.size(); ++i) EXPECT_TRUE(replayed[i] == played[i]) << "frame " << i + 1;
  EXPECT_EQ(typedReplay, typedLive);
}

}  // namespace
}  // namespace plumora::test
