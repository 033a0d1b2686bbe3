#include "scenes/game/game_scene.h"

#include "common/persistent_managers.h"
#include "common/physics_layers.h"
#include "common/scene_names.h"
#include "course/block_borders.h"
#include "platform/core/engine.h"
#include "platform/physics/physics_world.h"
#include "platform/render/camera.h"
#include "progress/tutorial.h"
#include "run/game_manager.h"
#include "run/player_controller.h"
#include "scenes/game/game_parts.h"
#include "scenes/game/game_tuning.h"
#include "scenes/game/scenery.h"
#include "scenes/game/spawner_setup.h"
#include "scenes/game/special_modes_parts.h"
#include "scenes/kit/layout.h"
#include "scenes/play/play_parts.h"

namespace plumora {

namespace {

void BuildGameScene(Engine& engine) {
  if (auto* physics = engine.GetModule<PhysicsWorld>()) {
    physics->SetGravity(game_tuning::kGravity);
    physics->IgnoreLayerCollision(kPassedLayer, kBirdLayer);
  }
  // Every part is wired before any of them is created, as a scene file would be.
  Engine::BuildScope build(engine);
  EnsurePersistentManagers(engine);
  GameObject* camera = game_scene::BuildCamera(engine);
  // The sky behind the course: background tiles, stars and drifting planets (scenery.cpp).
  game_scene::BuildScenery(engine);
  play_scene::BuildMaterials(engine);
  GameManager* manager = game_scene::BuildManagers(engine);
  // The course: the spawner's pools and their templates (spawner_setup.cpp).
  game_scene::SetUpSpawner(manager->gameObject());
  // The arrows on the first rings of the run.
  engine.CreateObject("Tutorial")->AddComponent<Tutorial>();
  auto* bird = engine.Instantiate(game_scene::BirdTemplate())->GetComponent<PlayerController>();
  bird->postProcessingProfiler = camera->GetComponent<Camera>()->postProcessing;
  // The blocking borders frame the view from the camera (block_borders_setup.cpp).
  bird->blockBorders = game_scene::BuildBlockBorders(engine, *camera);
  // One canvas for the HUD and the panels: the panels are its later children and so lie
  // over the HUD, texts included.
  Transform& canvas = kit::BuildCanvas(engine);
  game_scene::BuildHud(engine, canvas, *manager, *bird);
  game_scene::BuildPanels(engine, canvas, *manager);
}

}  // namespace

void RegisterGameScene(Engine& engine) { engine.RegisterScene(scenes::kGame, BuildGameScene); }

}  // namespace plumora
