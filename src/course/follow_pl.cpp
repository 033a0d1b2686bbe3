/*
 * Finds the bird once in Start, then copies its world position each frame while the reference
 * holds.
 */
#include "course/follow_pl.h"

#include "course/course_refs.h"
#include "run/player_controller.h"

namespace plumora {

void FollowPL::Start() { _pl = FindPlayer("No player found!"); }

void FollowPL::Update() {
  if (const PlayerController* bird = _pl.Get()) transform().SetPosition(bird->transform().Position());
}

}  // namespace plumora
