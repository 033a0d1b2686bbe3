/*
 * Creates the tagged object that carries the run's manager, spawner and away-pause components, and
 * returns the manager for the HUD and panel builders to fill.
 */
#include "platform/core/engine.h"
#include "run/game_manager.h"
#include "run/pause_when_away.h"
#include "run/spawn_manager.h"
#include "scenes/game/game_parts.h"

namespace plumora::game_scene {

GameManager* BuildManagers(Engine& engine) {
  GameObject* managers = engine.CreateObject("Managers");
  managers->SetTag("Managers");
  auto* manager = managers->AddComponent<GameManager>();
  managers->AddComponent<SpawnManager>();
  managers->AddComponent<PauseWhenAway>();
  return manager;
}

}  // namespace plumora::game_scene
