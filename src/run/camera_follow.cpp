#include "run/camera_follow.h"

#include "platform/core/engine.h"
#include "platform/log/log.h"
#include "platform/random/random.h"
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
  Vec3 position{bird->transform().Position().x + offsetX, 0, transform().Position().z};
  if (shaking && shakeAmt > 0) {
    const float u = Random::Range(0.0f, 1.0f);
    const float v = Random::Range(0.0f, 1.0f);
    position += Vec3{u * 2 * shakeAmt - shakeAmt, v * 2 * shakeAmt - shakeAmt, 0};
  }
  transform().SetPosition(position);
}

void CameraFollow::Shake() {
  Invoke<&CameraFollow::StopShake>(lengthShake);
  shaking = true;
}

void CameraFollow::StopShake() { shaking = false; }

}  // namespace plumora
