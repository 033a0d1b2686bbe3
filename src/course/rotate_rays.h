#pragma once
#include "platform/core/behaviour.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"

namespace plumora {

class Image;

/// Light rays behind a reward (a UI image): they turn, pulse in size between about 1 and
/// 1.15, and blend from one bright random colour to the next every 3 seconds. The blend
/// advances by the physics step length each frame, so it runs on frames, not seconds.
class RotateRays : public Behaviour {
 public:
  /// Degrees per second (scene-set).
  float rotationSpeed = 0;
  /// Scale units per second (scene-set).
  float scalingSpeed = 0;
  /// The rays' image.
  Ref<Image> rays;

 protected:
  void Start() override;
  void Update() override;

 private:
  Color startColor_{0, 0, 0, 0};
  Color endColor_{};
  float colorChangePercent_ = 0;
  float duration_ = 0;
  float startTime_ = 0;
};

}  // namespace plumora
