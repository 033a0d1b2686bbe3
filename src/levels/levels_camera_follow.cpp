#include "levels/levels_camera_follow.h"

#include "levels/levels_player.h"
#include "platform/core/engine.h"
#include "platform/log/log.h"
#include "platform/random/random.h"

namespace plumora {

void Levels_CameraFollow::Start() {
  GameObject* bird = FindWithTag("Player");
  _plLevels = bird != nullptr ? bird->GetComponent<LevelsPlayer>() : nullptr;
  if (!_plLevels) {
    Log::Info("No player found!");
    return;
  }
  offsetX = transform().Position().x - _plLevels->transform().Position().x;
}

void Levels_CameraFollow::LateUpdate() {
  const LevelsPlayer* bird = _plLevels.Get();
  if (bird == nullptr) return;
  Vec3 position{bird->transform().Position().x + offsetX, 0, transform().Position().z};
  if (shaking && shakeAmt > 0) {
    const float u = Random::Range(0.0f, 1.0f);
    const float v = Random::Range(0.0f, 1.0f);
    position += Vec3{u * 2 * shakeAmt - shakeAmt, v * 2 * shakeAmt - shakeAmt, 0};
  }
  transform().SetPosition(position);
}

void Levels_CameraFollow::Shake() {
  Invoke<&Levels_CameraFollow::StopShake>(lengthShake);
  shaking = true;
}

}  // namespace plumora
