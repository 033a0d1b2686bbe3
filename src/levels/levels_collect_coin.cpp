/*
 * Reports a coin to the level's game manager when an object tagged "Player" touches it, then
 * switches the coin off.
 */
#include "levels/levels_collect_coin.h"

#include "levels/levels_game_manager.h"
#include "platform/core/game_object.h"
#include "platform/physics/collider.h"

namespace plumora {

void Levels_CollectCoin::OnTriggerEnter2D(Collider2D& other) {
  if (!other.gameObject().CompareTag("Player")) return;
  // Without a manager the coin still disappears, uncounted.
  if (Levels_GameManager* gm = Levels_GameManager::instance.Get()) gm->GotCoin();
  gameObject().SetActive(false);
}

}  // namespace plumora
