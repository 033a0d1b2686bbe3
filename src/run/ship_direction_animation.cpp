/*
 * Turns the height change between two calls into a tilt, eased a fraction of the way towards its
 * target at each call.
 */
#include "run/ship_direction_animation.h"

#include <algorithm>
#include <cmath>

#include "platform/core/game_object.h"
#include "platform/time/clock.h"

namespace plumora {

void ShipDirectionAnimation::UpdateAnimation(float newYPosition) {
  const float d = newYPosition - currentYPosition;
  currentYPosition = newYPosition;
  if (std::fabs(d) < eps) {
    BackToIdlePosition();
    return;
  }
  if (d > 0) {
    if (!(currentRotation < kMaxTilt)) return;
    BlendTowards(kMaxTilt);
  } else {
    if (!(currentRotation > -kMaxTilt)) return;
    BlendTowards(-kMaxTilt);
  }
}

void ShipDirectionAnimation::BackToIdlePosition() {
  if (std::fabs(currentRotation) < eps) return;
  BlendTowards(0);
}

void ShipDirectionAnimation::BlendTowards(float target) {
  // Time::DeltaTime is the caller's step: the physics step when the bird steers.
  const float t = std::clamp(rotationSpeed * Time::DeltaTime(), 0.0f, 1.0f);
  // With a step of 0.02 s and a rate of 2.7, t is 0.054, so a level ship moves 1.62 degrees
  // towards 30. As t never exceeds 1, the tilt cannot overshoot.
  currentRotation += (target - currentRotation) * t;
  transform().SetLocalRotation(currentRotation);
}

}  // namespace plumora
