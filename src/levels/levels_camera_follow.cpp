/*
 * Moves the camera along with the bird, keeping the horizontal gap measured in `Start`, and passes
 * on the shake state that `Shake` turns on.
 */
#include "levels/levels_camera_follow.h"

#include "levels/levels_player.h"
#include "common/play_behaviours.h"
#include "platform/core/engine.h"
#include "platform/log/log.h"

namespace plumora {

void Levels_CameraFollow::Start() {
  GameObject* bird = FindWithTag("Player");
  _plLevels = bird != nullptr ? bird->GetComponent<LevelsPlayer>() : nullptr;
  if (!_plLevels) {
    Log::Info("No player found!");
    return;
  }
  // A camera at x 3 and a bird at x -2 give 5, the lead kept from then on.
  offsetX = transform().Position().x - _plLevels->transform().Position().x;
}

void Levels_CameraFollow::LateUpdate() {
  const LevelsPlayer* bird = _plLevels.Get();
  if (bird == nullptr) return;
  transform().SetPosition(FollowCameraPosition(transform(), bird->transform().Position().x, offsetX, shaking, shakeAmt));
}

void Levels_CameraFollow::Shake() {
  // Schedules the end of the shake, `lengthShake` seconds on.
  Invoke<&Levels_CameraFollow::StopShake>(lengthShake);
  shaking = true;
}

}  // namespace plumora
