#pragma once
// A registered scene of the game run in-process, headless, on the modules the game itself
// runs on (the front end's headless set: scripted input, the UI, physics, the recording
// sound backend and the off-screen renderer), driven frame by frame. Taps, clicks, drags and
// typing go through the scripted-play actions that input scripts use, so a test presses the
// screen exactly as a script or a player does, and a click that a player could not make
// fails the test with the reason.
#include <optional>
#include <string>
#include <string_view>

#include "platform/ads/local_ad_service.h"
#include "platform/audio/recording_backend.h"
#include "platform/core/engine.h"
#include "platform/input/scripted_input.h"

namespace plumora {

class InputActions;
class Renderer;

namespace test {

class SceneHarness {
 public:
  /// One physics step: frames of this length run exactly one fixed step each.
  static constexpr double kStep = 0.02;

  /// Makes the engine with the game's modules and scenes (see Restart).
  explicit SceneHarness(std::uint64_t seed = 7);
  /// A fresh engine with the game's modules and scenes, seeding the game's random generator
  /// with `seed` first (settings and the data directory are the caller's); with `autopilot`
  /// the game's autopilot plays, as `--autopilot` has it, and the ad service has `ads`, as
  /// `--ads` has it.
  void Restart(std::uint64_t seed = 7, bool autopilot = false, AdSupply ads = AdSupply::Ready);
  /// Loads `scene` now and runs its first frame.
  void LoadScene(std::string_view scene);

  /// Runs `count` frames of `seconds` each.
  void Frames(int count = 1, double seconds = kStep);
  /// Runs frames of kStep until `seconds` of real time have passed.
  void Seconds(double seconds);
  /// A tap on the screen's centre, seen by the next frame.
  void Tap();
  /// Clicks the one visible widget `name` (its name, or the end of its path at a "/") at its
  /// centre and runs the two frames of its press and click. Fails the test with the reason
  /// when a player could not: no visible widget or several match, or something else lies
  /// over its centre; then no frame runs.
  bool Click(std::string_view name);
  /// Drags the visible slider `name` to the share `value` of its range, as a finger does,
  /// and runs the frames until the finger has lifted. Fails the test as Click does, or when
  /// the widget is no slider or is off.
  bool Drag(std::string_view name, double value);
  /// Types `text` into the focused text field; fails the test when no field has focus.
  bool Type(std::string_view text);
  /// Runs frames until a widget `name` is visible and, for a control, takes touches (at
  /// most `frames`); fails the test, saying what is on screen, when it does not come.
  bool Wait(std::string_view name, int frames = 600);
  /// The scripted-play actions of this engine, for what the helpers above leave out.
  InputActions& actions() { return *actions_; }
  /// Draws the scene as it stands and writes the picture to `path` (a .png); false after an
  /// error line.
  bool Screenshot(const std::string& path);

  Engine& engine() { return *engine_; }
  /// The active object called `name`; fails the test when there is none.
  GameObject& Object(std::string_view name);
  /// Whether the object called `name` (searched among all, active or not) is shown.
  bool Shown(std::string_view name);
  /// The text of the UI text called `name`, shown or not.
  std::string TextOf(std::string_view name);
  /// One-shots recorded for `clip`.
  int Played(std::string_view clip) const { return sound_->Count(AudioEventType::OneShot, clip); }
  RecordingBackend& sound() { return *sound_; }
  ScriptedInput& input() { return *input_; }

 private:
  std::optional<Engine> engine_;
  ScriptedInput* input_ = nullptr;
  InputActions* actions_ = nullptr;
  RecordingBackend* sound_ = nullptr;
  Renderer* renderer_ = nullptr;
};

}  // namespace test
}  // namespace plumora
