/*
 * Gives the level tests a running level scene and short ways to reach and place its objects. SetUp
 * first redirects settings and save files, then each Load rebuilds the engine and loads a scene.
 * The accessors look their objects up on every call, so references taken before a Load should be
 * fetched again after it.
 */
#include "levels/level_scene.h"

#include "levels/levels_color_manager.h"
#include "levels/levels_finish_line.h"
#include "levels/levels_game_manager.h"
#include "levels/levels_player.h"
#include "levels/levels_ring.h"
#include "platform/core/engine.h"
#include "platform/log/log.h"
#include "platform/physics/rigidbody.h"
#include "platform/storage/data_directory.h"
#include "platform/storage/stored_settings.h"
#include "progress/main_game_manager.h"

namespace plumora::test {

void LevelScene::SetUp() {
  StoredSettings::UseMemory();
  // Set returns something that tests true on failure, hence the negated check.
  ASSERT_FALSE(DataDirectory::Set(data_.Path()));
  Log::SetEcho(false);
}

void LevelScene::Load(std::string_view scene, bool autopilot, AdSupply ads) {
  Restart(1, autopilot, ads);
  // Clearing after the restart makes log counts cover only the loaded scene.
  Log::ClearCapture();
  LoadScene(scene);
}

Levels_GameManager& LevelScene::manager() {
  EXPECT_TRUE(Levels_GameManager::instance);
  return *Levels_GameManager::instance;
}
Levels_ColorManager& LevelScene::walk() {
  EXPECT_TRUE(Levels_ColorManager::instance);
  return *Levels_ColorManager::instance;
}
Levels_FinishLine& LevelScene::finish() {
  EXPECT_TRUE(Levels_FinishLine::instance);
  return *Levels_FinishLine::instance;
}
LevelsPlayer& LevelScene::bird() { return *engine().FindWithTag("Player")->GetComponent<LevelsPlayer>(); }
MainGameManager& LevelScene::store() { return *MainGameManager::instance; }

// The entry must be a ring, as the component is dereferenced unchecked.
Levels_Ring& LevelScene::Entry(int entry) {
  return *walk().linearListOfGameElements.at(static_cast<std::size_t>(entry))->GetComponent<Levels_Ring>();
}

void LevelScene::DropThrough(Levels_Ring& ring) {
  const Vec3 at = ring.transform().Position();
  bird().transform().SetPosition({at.x, at.y + 1.0f, 0});
  bird().move = false;
  bird()._rb->SetVelocity({0, 0});
}

}  // namespace plumora::test
