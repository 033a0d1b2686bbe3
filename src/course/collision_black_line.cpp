/*
 * Turns the bird's collision with a bar into GameOver, provided a GameManager exists and the run
 * is still going.
 */
#include "course/collision_black_line.h"

#include "platform/core/game_object.h"
#include "platform/physics/collision2d.h"
#include "run/game_manager.h"

namespace plumora {

void CollisionBlackLine::OnCollisionEnter2D(Collision2D& collision) {
  GameManager* gm = GameManager::instance.Get();
  if (gm == nullptr || gm->gameOver || !collision.gameObject().CompareTag("Player")) return;
  gm->GameOver();
}

}  // namespace plumora
