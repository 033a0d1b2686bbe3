/*
 * Measures the camera's horizontal distance to the bird once, in Start, and places the camera from
 * the bird's x and that distance in every LateUpdate.
 */
#include "run/camera_follow.h"

#include "common/play_behaviours.h"
#include "platform/core/engine.h"
#include "platform/log/log.h"
#include "run/player_controller.h"

namespace plumora {

void CameraFollow::Start() {
  GameObject* bird = FindWithTag("Player");
  _pl = bird != nullptr ? bird->GetComponent<PlayerController>() : nullptr;
  if (!_pl) {
    Log::Info("No player found!");
    return;
  }
  offsetX = transform().Position().x - _pl->transform().Position().x;
}

void CameraFollow::LateUpdate() {
  PlayerController* bird = _pl.Get();
  if (bird == nullptr) return;
  transform().SetPosition(FollowCameraPosition(transform(), bird->transform().Position().x, offsetX, shaking, shakeAmt));
}

void CameraFollow::Shake() {
  // The first stop stands: with lengthShake at 0.5, shakes at 0 s and 0.3 s both end at 0.5 s.
  Invoke<&CameraFollow::StopShake>(lengthShake);
  shaking = true;
}

void CameraFollow::StopShake() { shaking = false; }

}  // namespace plumora
