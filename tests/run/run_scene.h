#pragma once
#include <gtest/gtest.h>

#include <optional>
#include <string_view>

#include "platform/audio/recording_backend.h"
#include "platform/core/engine.h"
#include "platform/input/scripted_input.h"
#include "support/temp_dir.h"

namespace plumora {

class GameManager;
class PlayerController;
class Rigidbody2D;
class GameObject;

namespace test {

/// The real "Game" scene, headless: scripted input, the UI, physics and a recording audio
/// backend, with settings in memory, save files in a fresh data directory and a fixed seed. Frames are one physics step long
/// unless a test asks otherwise, so every frame runs exactly one step.
class RunScene : public ::testing::Test {
 protected:
  static constexpr double kStep = 0.02;

  void SetUp() override;
  /// Builds the engine and loads "Game" (SetUp does it; call again after changing stored
  /// settings that the scene reads at start).
  void Load();

  /// Runs `count` frames of `seconds` each.
  void Frames(int count = 1, double seconds = kStep);
  /// Runs frames of kStep until `seconds` of real time have passed.
  void Seconds(double seconds);
  /// A tap on the screen's centre, seen by the next frame.
  void Tap();
  /// Taps the UI object `name` (a button) and runs the two frames of its press and click.
  void Click(std::string_view name);

  Engine& engine() { return *engine_; }
  GameManager& manager();
  PlayerController& bird();
  Rigidbody2D& body();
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
  TempDir data_;
  std::optional<Engine> engine_;
  ScriptedInput* input_ = nullptr;
  RecordingBackend* sound_ = nullptr;
};

}  // namespace test
}  // namespace plumora
