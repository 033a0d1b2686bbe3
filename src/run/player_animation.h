#pragma once
#include "platform/core/behaviour.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"

namespace plumora {

class TrailRenderer;

/// A decorative flyer: crosses the screen to the right with a trail, then starts over
/// from where it began.
class PlayerAnimation : public Behaviour {
 public:
  /// Speed to the right, world units per second (scene-set).
  float rightMagnitude = 0;
  /// The trail behind it (scene-set).
  Ref<TrailRenderer> tr;
  /// Where it started, taken at its first frame.
  Vec3 startPosition{};

 protected:
  void Start() override;
  void Update() override;
};

}  // namespace plumora
