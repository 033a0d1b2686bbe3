/*
 * Registers one scene per catalogue level and assembles the level when its scene is loaded. Each
 * registered callback keeps just the level's index, so the level is read again on every load, and
 * a refused one leads to the level selector. The build order matters: the course finds the
 * managers by tag, and the panels need both the finish line and the pause button that the HUD
 * stores in the manager.
 */
#include "scenes/levels/level_scene.h"

#include <variant>

#include "common/persistent_managers.h"
#include "common/physics_layers.h"
#include "common/scene_names.h"
#include "levels/levels_camera_follow.h"
#include "levels/levels_color_manager.h"
#include "levels/levels_game_manager.h"
#include "platform/audio/audio_clips.h"
#include "platform/core/engine.h"
#include "platform/log/log.h"
#include "platform/physics/physics_world.h"
#include "progress/catalogue.h"
#include "scenes/kit/layout.h"
#include "scenes/levels/level_parts.h"
#include "scenes/play/play_parts.h"
#include "scenes/play/play_tuning.h"

namespace plumora {

namespace {

using namespace play_tuning;

Levels_GameManager& BuildManagers(Engine& engine, const LevelLayout& level) {
  GameObject* managers = engine.CreateObject("Managers");
  // BuildCourse finds the colour manager through this tag, so the tag and the component must stay
  // on the same object.
  managers->SetTag("Managers");
  auto* manager = managers->AddComponent<Levels_GameManager>();
  manager->die_audio = &AudioClips::Get("explosion");
  manager->combo_audio = &AudioClips::Get("comboPoint");
  manager->point_audio = &AudioClips::Get("normalPoint");
  managers->AddComponent<Levels_ColorManager>()->scoreToAchieve = level.scoreToAchieve;
  return *manager;
}

void BuildLevelScene(Engine& engine, int id) {
  // Without a physics module the scene is still built; just the gravity and the layer rule are
  // skipped.
  if (auto* physics = engine.GetModule<PhysicsWorld>()) {
    physics->SetGravity(kGravity);
    physics->IgnoreLayerCollision(kPassedLayer, kBirdLayer);
  }
  Engine::BuildScope build(engine);
  EnsurePersistentManagers(engine);
  auto loaded = LoadLevel(id);
  if (auto* problem = std::get_if<std::string>(&loaded)) {
    Log::Error(*problem);
    engine.LoadScene(scenes::kLevelSelector);
    return;
  }
  // Refers into the local `loaded`, which ends with this function. Anything that outlives the
  // build, such as a click handler, must copy what it needs from the level.
  const LevelLayout& level = std::get<LevelLayout>(loaded);
  GameObject* camera = play_scene::BuildPlayCamera(engine);
  auto* follow = camera->AddComponent<Levels_CameraFollow>();
  follow->shakeAmt = kShakeAmount;
  follow->lengthShake = kShakeLength;
  level_scene::BuildBackground(engine, level);
  play_scene::BuildMaterials(engine);
  Levels_GameManager& manager = BuildManagers(engine, level);
  level_scene::BuildLevelBird(engine, level.startColor);
  level_scene::BuildCourse(engine, level);
  Levels_FinishLine& finish = level_scene::BuildFinishLine(engine, level);
  Transform& canvas = kit::BuildCanvas(engine);
  level_scene::BuildLevelHud(engine, canvas, manager, level);
  level_scene::BuildLevelPanels(engine, canvas, manager, finish);
}

}  // namespace

void RegisterLevelScenes(Engine& engine) {
  const std::size_t count = LoadLevels().size();
  for (std::size_t i = 0; i < count; ++i) {
    const int id = static_cast<int>(i);
    // The index is captured by value because the callback runs long after the loop has ended. With
    // 3 levels the ids are 0, 1 and 2.
    engine.RegisterScene(LevelSceneName(id), [id](Engine& e) { BuildLevelScene(e, id); });
  }
}

}  // namespace plumora
