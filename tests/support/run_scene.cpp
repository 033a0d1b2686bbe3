/*
 * Loads the Game scene for each test and finds its objects anew on each call, so the accessors
 * follow a reload.
 */
#include "support/run_scene.h"

#include "platform/core/engine.h"
#include "platform/log/log.h"
#include "platform/physics/rigidbody.h"
#include "run/game_manager.h"
#include "run/player_controller.h"

namespace plumora::test {

void RunScene::SetUp() { Load(); }

void RunScene::Load() {
  Restart();
  // Cleared between the restart and the load, so the log holds what loading the scene writes.
  Log::ClearCapture();
  LoadScene("Game");
}

GameManager& RunScene::manager() {
  GameManager* manager = GameManager::instance.Get();
  EXPECT_NE(manager, nullptr);
  return *manager;
}

PlayerController& RunScene::bird() {
  GameObject* bird = engine().FindWithTag("Player");
  EXPECT_NE(bird, nullptr);
  return *bird->GetComponent<PlayerController>();
}

Rigidbody2D& RunScene::body() { return *bird().gameObject().GetComponent<Rigidbody2D>(); }

}  // namespace plumora::test
