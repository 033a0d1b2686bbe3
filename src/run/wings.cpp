/*
 * Flicks a wing by a relative turn and undoes it with an absolute one, so overlapping flaps leave
 * no drift.
 */
#include "run/wings.h"

#include "platform/core/transform.h"

namespace plumora {

namespace {
constexpr float kFlickDegrees = 50;
constexpr float kFlickSeconds = 0.18f;
}  // namespace

void Wings::Start() { initialWingsRotation = transform().Rotation(); }

void Wings::AnimateWings() {
  transform().Rotate(kFlickDegrees);
  // Flaps at 0 and 0.1 s add up to 100 degrees; the reset at 0.18 s clears both.
  Invoke<&Wings::ResetWings>(kFlickSeconds);
}

void Wings::ResetWings() { transform().SetLocalRotation(initialWingsRotation); }

}  // namespace plumora
