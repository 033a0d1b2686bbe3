/*
 * Resolves what course objects share: the bird's controller by tag, materials by colour index and
 * power-up records by enum value. Materials come only from the live table, while records fall back
 * to the first-start values.
 */
#include "course/course_refs.h"

#include "common/colors.h"
#include "platform/core/game_object.h"
#include "progress/power_up.h"
#include "progress/power_ups_manager.h"
#include "run/materials.h"
#include "run/player_controller.h"

namespace plumora {
namespace {

std::shared_ptr<Material> FromTable(int state, bool solid) {
  Materials* table = Materials::instance.Get();
  // The range is checked while the state is still signed, so -1 yields no material instead of
  // becoming a huge index after the cast.
  if (table == nullptr || state < 0 || state >= kColorCount) return nullptr;
  const auto i = static_cast<std::size_t>(state);
  return solid ? table->solidColorMaterials[i] : table->gameMaterials[i];
}

}  // namespace

Ref<PlayerController> FindPlayer(std::string_view missing) {
  PlayerController* found = nullptr;
  // A tagged object without the component is logged just like a missing object.
  if (GameObject* bird = FindWithTag("Player")) found = bird->GetComponent<PlayerController>();
  if (found == nullptr) Log::Error(missing);
  return found;
}

std::shared_ptr<Material> GameMaterial(int state) { return FromTable(state, false); }
std::shared_ptr<Material> SolidColorMaterial(int state) { return FromTable(state, true); }

const PowerUp& PowerUpRecord(EPowerUps which) {
  const auto index = static_cast<int>(which);
  if (const PowerUpsManager* manager = PowerUpsManager::RegisteredInstance()) {
    // A null record from a running manager also falls through to the first-start table.
    if (const PowerUp* record = manager->GetPowerUp(index)) return *record;
  }
  return FirstStartPowerUps().powerUps[static_cast<std::size_t>(index)];
}

void SetLayerWithChildren(GameObject& object, int layer) {
  object.SetLayer(layer);
  for (Transform* child : object.transform().Children()) child->gameObject().SetLayer(layer);
}

}  // namespace plumora
