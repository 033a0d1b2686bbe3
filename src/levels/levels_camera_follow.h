#pragma once
#include "platform/core/behaviour.h"
#include "platform/core/handle.h"

namespace plumora {

class LevelsPlayer;

/// The main camera of a level: on the bird's x at y = 0, shaken for a moment on combos.
class Levels_CameraFollow : public Behaviour {
 public:
  Ref<LevelsPlayer> _plLevels;
  bool shaking = false;
  /// Camera x minus bird x, taken at the first frame.
  float offsetX = 0;
  /// Shake amplitude in world units and duration in seconds (scene-set).
  float shakeAmt = 0;
  float lengthShake = 0;

  void Shake();
  void StopShake() { shaking = false; }

 protected:
  void Start() override;
  void LateUpdate() override;
};

}  // namespace plumora
