/*
 * Spins its object; the minus sign makes a positive speed turn clockwise.
 */
#include "course/planet_rotation.h"

#include "platform/core/transform.h"
#include "platform/time/clock.h"

namespace plumora {

void PlanetRotation::Update() { transform().Rotate(-rotSpeed * Time::DeltaTime()); }

}  // namespace plumora
