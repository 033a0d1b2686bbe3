#pragma once
// A registered scene of the game run in-process, headless, on the modules the game itself
// runs on (the front end's headless set: scripted input, the UI, physics, the recording
// sound backend and the off-screen renderer), driven frame by frame. The helpers find
// widgets by the name of their object; finer ways to press the screen (clicks by path, with
// the reasons a click cannot land, drags and typing) belong to the scripted-play actions.
#include <optional>
#include <string>
#include <string_view>

#include "platform/audio/recording_backend.h"
#include "platform/core/engine.h"
#include "platform/input/scripted_input.h"

namespace plumora {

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
  /// the game's autopilot plays, as `--autopilot` has it.
  void Restart(std::uint64_t seed = 7, bool autopilot = false);
  /// Loads `scene` now and runs its first frame.
  void LoadScene(std::string_view scene);

  /// Runs `count` frames of `seconds` each.
  void Frames(int count = 1, double seconds = kStep);
  /// Runs frames of kStep until `seconds` of real time have passed.
  void Seconds(double seconds);
  /// A tap on the screen's centre, seen by the next frame.
  void Tap();
  /// Taps the UI object `name` (a button) and runs the two frames of its press and click.
  void Click(std::string_view name);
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
  RecordingBackend* sound_ = nullptr;
  Renderer* renderer_ = nullptr;
};

}  // namespace test
}  // namespace plumora
