/*
 * Takes the skin number from the stored settings, finds its record in the store's catalogue and
 * puts that skin's pictures on the bird's body and wing renderers.
 */
#include "levels/levels_player_skin.h"

#include "common/settings_keys.h"
#include "levels/levels_player.h"
#include "platform/core/engine.h"
#include "platform/log/log.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"
#include "platform/storage/stored_settings.h"
#include "progress/main_game_manager.h"

namespace plumora {

void Levels_PlayerSkin::UpdatePlayerSkin() {
  const MainGameManager* store = MainGameManager::instance.Get();
  const int selected = StoredSettings::Get(keys::selectedSkin);
  GameObject* bird = FindWithTag("Player");
  // The player lookup feeds nothing but this log line; the dressing goes on without a player,
  // because the renderers are reached through the component's own references.
  if (bird == nullptr || bird->GetComponent<LevelsPlayer>() == nullptr) Log::Info("No player found!");
  // A store without catalogue, or a stored skin the catalogue lacks, leaves the scene's bird.
  if (store == nullptr || selected < 0 || static_cast<std::size_t>(selected) >= store->skins.size()) return;
  const Skin& skin = store->skins[static_cast<std::size_t>(selected)];
  // A skin without a body picture leaves the body as it is, whereas the wings below fall back to
  // `defaulWings`.
  if (SpriteRenderer* body = completeBody.Get(); body != nullptr && !skin.complete.empty()) {
    body->sprite = Sprite::Load(skin.complete);
  }
  const Sprite* wings = Sprite::Load(skin.wings.empty() ? defaulWings : std::string(skin.wings));
  if (SpriteRenderer* w = wingF.Get()) w->sprite = wings;
  if (SpriteRenderer* w = wingB.Get()) w->sprite = wings;
}

}  // namespace plumora
