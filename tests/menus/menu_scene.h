#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <string_view>

#include "support/scene_harness.h"
#include "support/fresh_progress.h"

namespace plumora {

class UIManager;

namespace test {

/// The real "Menu" scene in the scene harness, with settings in memory and save files in a
/// fresh data directory. Frames are one physics step long. The review question starts out
/// answered ("reviewed" 1), so that it never lies over what a test presses.
class MenuScene : public ::testing::Test, public SceneHarness {
 protected:
  void SetUp() override;
  /// Builds the engine afresh and loads "Menu": the next start of the game (call it again
  /// after changing stored settings that the menu reads).
  void Load();
  /// Presses the visible widget `name` as a finger does (failing the test when it cannot
  /// be pressed) and plays the two frames of its click.
  void Press(std::string_view name);
  /// A key pressed and released, and the frames that see it.
  void Key(plumora::Key key);

  UIManager& ui();
  const std::filesystem::path& DataDir() const { return progress_.Path(); }

 private:
  FreshProgress progress_;
};

}  // namespace test
}  // namespace plumora
