#pragma once
#include "platform/core/behaviour.h"
#include "platform/core/handle.h"

namespace plumora {

class PlayerController;

/// The main camera of the run: locked to the bird's x (no smoothing, so obstacles never
/// seem to drift), always at y = 0, and shaken for a moment on combos.
class CameraFollow : public Behaviour {
 public:
  /// The bird, found at the first frame.
  Ref<PlayerController> _pl;
  bool shaking = false;
  /// Horizontal distance camera minus bird, taken at the first frame.
  float offsetX = 0;
  /// Shake amplitude in world units (scene-set).
  float shakeAmt = 0;
  /// Shake duration in scaled seconds (scene-set).
  float lengthShake = 0;

  /// Shakes for `lengthShake` seconds; a second shake does not extend the first.
  void Shake();
  void StopShake();

 protected:
  void Start() override;
  void LateUpdate() override;
};

}  // namespace plumora
