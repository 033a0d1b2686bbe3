/*
 * Ends the run when the bird touches the rock, then hides the rock even if no game manager exists.
 */
#include "course/deadly_rocks.h"

#include "platform/core/game_object.h"
#include "platform/physics/collider.h"
#include "run/game_manager.h"

namespace plumora {

void DeadlyRocks::OnTriggerEnter2D(Collider2D& other) {
  if (!other.gameObject().CompareTag("Player")) return;
  if (GameManager* gm = GameManager::instance.Get()) gm->GameOver();
  gameObject().SetActive(false);
}

}  // namespace plumora
