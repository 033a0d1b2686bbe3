#pragma once
#include <gtest/gtest.h>

#include "support/fresh_progress.h"
#include "support/scene_harness.h"

namespace plumora {

class GameManager;
class PlayerController;
class Rigidbody2D;

namespace test {

/// The real "Game" scene in the scene harness, with settings in memory, save files in a
/// fresh data directory and a fixed seed. Frames are one physics step long unless a test
/// asks otherwise, so every frame runs exactly one step.
class RunScene : public ::testing::Test, public SceneHarness {
 protected:
  void SetUp() override;
  /// Builds the engine afresh and loads "Game" (SetUp does it; call again after changing
  /// stored settings that the scene reads at start).
  void Load();

  GameManager& manager();
  PlayerController& bird();
  Rigidbody2D& body();

 private:
  FreshProgress progress_;
};

}  // namespace test
}  // namespace plumora
