/*
 * Moves an object around a centre that Start reads once, so a parent that moves later does not
 * shift the orbit.
 */
#include "course/circle_behaviour.h"

#include <cmath>

#include "platform/core/transform.h"
#include "platform/time/clock.h"

namespace plumora {

void CircleBehaviour::Start() {
  const Transform* parent = transform().Parent();
  centerPoint = parent != nullptr ? parent->Position() : transform().Position();
}

void CircleBehaviour::Update() {
  const float dt = Time::DeltaTime();
  radius += stepRadius * dt;
  const float a = (Phi + angleOffset) * kDegToRad;
  const float z = transform().Position().z;
  transform().SetPosition({(radius + xRadiusOffset) * std::cos(a) + centerPoint.x,
                           (radius + yRadiusOffset) * std::sin(a) + centerPoint.y, z});
  Phi += speed * dt;
  // The sign is set by the bound instead of toggled, so the step points inwards even if the bound
  // is passed twice running: 0.5 becomes -0.5 and stays so.
  if (radius > maxRadius) {
    stepRadius = -std::fabs(stepRadius);
    radius = maxRadius;
  }
  if (radius < minRadius) {
    stepRadius = std::fabs(stepRadius);
    radius = minRadius;
  }
}

}  // namespace plumora
