#include "run/player_animation.h"

#include "platform/core/transform.h"
#include "platform/render/trail_renderer.h"
#include "platform/time/clock.h"

namespace plumora {

namespace {
/// Past this x the flyer has left the screen and goes back to its start.
constexpr float kTurnBackX = 9;
/// Trail length in seconds while flying; none while jumping back, so no streak crosses
/// the screen.
constexpr float kTrailSeconds = 1;
}  // namespace

void PlayerAnimation::Start() { startPosition = transform().Position(); }

void PlayerAnimation::Update() {
  transform().Translate({rightMagnitude * Time::DeltaTime(), 0, 0});
  TrailRenderer* trail = tr.Get();
  if (trail != nullptr) trail->time = kTrailSeconds;
  if (transform().Position().x > kTurnBackX) {
    if (trail != nullptr) trail->time = 0;
    transform().SetPosition(startPosition);
  }
}

}  // namespace plumora
