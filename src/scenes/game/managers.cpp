#include <string>

#include "common/theme.h"
#include "platform/core/engine.h"
#include "run/game_manager.h"
#include "run/materials.h"
#include "run/pause_when_away.h"
#include "run/spawn_manager.h"
#include "scenes/game/game_parts.h"
#include "scenes/game/game_tuning.h"

namespace plumora::game_scene {

std::shared_ptr<Material> ColorMaterial(int color, std::string_view use) {
  return Material::Create({.name = std::string(use) + " " + std::to_string(color),
                           .color = GetTheme().colors[static_cast<std::size_t>(color)]});
}

Materials* BuildMaterials(Engine& engine) {
  auto* materials = engine.CreateObject("Materials")->AddComponent<Materials>();
  for (int c = 0; c < kColorCount; ++c) {
    materials->gameMaterials[static_cast<std::size_t>(c)] = ColorMaterial(c, "game");
    materials->solidColorMaterials[static_cast<std::size_t>(c)] = ColorMaterial(c, "solid");
  }
  return materials;
}

GameManager* BuildManagers(Engine& engine) {
  GameObject* managers = engine.CreateObject("Managers");
  managers->SetTag("Managers");
  auto* manager = managers->AddComponent<GameManager>();
  managers->AddComponent<SpawnManager>();
  managers->AddComponent<PauseWhenAway>();
  return manager;
}

}  // namespace plumora::game_scene
