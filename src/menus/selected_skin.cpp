/*
 * Turns the stored skin number into a record of the store's catalogue, warning and returning null
 * when that fails.
 */
#include "menus/selected_skin.h"

#include "common/settings_keys.h"
#include "platform/log/log.h"
#include "platform/storage/stored_settings.h"
#include "progress/main_game_manager.h"

namespace plumora {

const Skin* StoredSelectedSkin() {
  const MainGameManager* store = MainGameManager::instance.Get();
  if (store == nullptr) {
    Log::Warning("skins: no progress store; the bird keeps its own look");
    return nullptr;
  }
  const int selected = StoredSettings::Get(keys::selectedSkin);
  // With three skins, 0 to 2 are valid; the sign is tested before the cast, which would turn -1
  // into a huge index.
  if (selected < 0 || static_cast<std::size_t>(selected) >= store->skins.size()) {
    Log::Warning("skins: the selected skin ", selected, " is not in the catalogue; the bird keeps its own look");
    return nullptr;
  }
  // Points into the store's own catalogue, so callers borrow the record and must not delete it.
  return &store->skins[static_cast<std::size_t>(selected)];
}

}  // namespace plumora
