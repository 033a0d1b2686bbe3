/*
 * Puts the pictures of the stored skin on the endless run's bird, leaving the scene's look when
 * StoredSelectedSkin finds no skin.
 */
#include "menus/player_skin.h"

#include "menus/selected_skin.h"
#include "platform/core/engine.h"
#include "platform/log/log.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"
#include "progress/catalogue.h"
#include "run/player_controller.h"

namespace plumora {

void PlayerSkin::OnCreate() { UpdatePlayerSkin(); }

void PlayerSkin::UpdatePlayerSkin() {
  const Skin* skin = StoredSelectedSkin();
  const GameObject* player = FindWithTag("Player");
  // Only logs; the body and wings are dressed through their own references, with or without a
  // player.
  if (player == nullptr || player->GetComponent<PlayerController>() == nullptr) Log::Info("No player found!");
  if (skin == nullptr) return;
  if (SpriteRenderer* body = completeBody.Get()) body->sprite = Sprite::Load(skin->complete);
  // `defaulWings` is an already loaded sprite here, so only a skin's own wings go through
  // Sprite::Load.
  const Sprite* wings = skin->wings.empty() ? defaulWings : Sprite::Load(skin->wings);
  for (const Ref<SpriteRenderer>& wing : {wingF, wingB}) {
    if (SpriteRenderer* w = wing.Get()) w->sprite = wings;
  }
}

}  // namespace plumora
