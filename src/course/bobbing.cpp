/*
 * Moves a pickup one frame up or down, taking the view as symmetric about y = 0.
 */
#include "course/bobbing.h"

#include "platform/core/transform.h"
#include "platform/time/clock.h"
#include "run/player_controller.h"

namespace plumora {

void BobAcrossView(Transform& transform, float& speed, float edgeSpeed) {
  const float y = transform.Position().y;
  const float bottom = PlayerController::downPoint.y;
  // With the bottom at -5 it turns down above 4 and up below -4.
  if (y + 1 > -bottom) {
    speed = -edgeSpeed;
  } else if (bottom > y - 1) {
    speed = edgeSpeed;
  }
  transform.Translate({0, speed * Time::DeltaTime(), 0});
}

}  // namespace plumora
