#pragma once
#include <gtest/gtest.h>

#include <string_view>

#include "support/scene_harness.h"
#include "support/temp_dir.h"

namespace plumora {

class GameObject;
class Levels_ColorManager;
class Levels_FinishLine;
class Levels_GameManager;
class Levels_Ring;
class LevelsPlayer;
class MainGameManager;

namespace test {

/// A real level scene in the scene harness, with settings in memory and save files in a
/// fresh data directory; frames are one physics step long.
class LevelScene : public ::testing::Test, public SceneHarness {
 protected:
  void SetUp() override;
  /// Builds the engine afresh (with the autopilot flying when asked, and the ad service
  /// having `ads`) and loads `scene`.
  void Load(std::string_view scene, bool autopilot = false, AdSupply ads = AdSupply::Ready);

  Levels_GameManager& manager();
  Levels_ColorManager& walk();
  Levels_FinishLine& finish();
  LevelsPlayer& bird();
  MainGameManager& store();
  /// The ring of walk entry `entry`.
  Levels_Ring& Entry(int entry);
  /// Stands the bird still just above `ring`, so that it falls down through it.
  void DropThrough(Levels_Ring& ring);
  /// Runs frames until `done` holds, `limit` frames at most; false when it never did.
  template <typename Done>
  bool RunUntil(Done&& done, int limit) {
    for (int i = 0; i < limit; ++i) {
      if (done()) return true;
      Frames();
    }
    return done();
  }

 private:
  TempDir data_;
};

}  // namespace test
}  // namespace plumora
