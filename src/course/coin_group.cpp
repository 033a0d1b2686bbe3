/*
 * Sends a coin formation back to its pool behind the bird and makes it whole again for reuse.
 */
#include "course/coin_group.h"

#include "course/course_refs.h"
#include "platform/core/game_object.h"
#include "run/player_controller.h"
#include "run/spawn_manager.h"

namespace plumora {

void CoinGroup::OnCreate() {
  _initialScale = transform().LocalScale();
  _pl = FindPlayer("No player found!");
}

void CoinGroup::Update() {
  const PlayerController* bird = _pl.Get();
  if (bird == nullptr) return;
  // A group at x = 20 goes back once the bird is beyond x = 27.
  if (bird->transform().Position().x > transform().Position().x + kRecycleDistance) {
    if (SpawnManager* sm = SpawnManager::instance.Get()) sm->EnqueueObj(objectID, &gameObject());
  }
}

void CoinGroup::SetInitialScale() {
  // Collected coins have switched themselves off, so they must be shown again here.
  for (Transform* child : transform().Children()) child->gameObject().SetActive(true);
  transform().SetLocalScale(_initialScale);
  transform().SetLocalRotation(0);
}

}  // namespace plumora
