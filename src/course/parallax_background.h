#pragma once
#include "platform/core/behaviour.h"
#include "platform/core/handle.h"

namespace plumora {

/// Moves a layer of scenery sideways at a steady speed. A layer that moves right, more
/// slowly than the bird, scrolls by more slowly than the course and so reads as farther
/// away.
class ParallaxBackground : public Behaviour {
 public:
  /// Units per second along x (scene-set).
  float speed = 0;
  /// The layer it moves (scene-set).
  Ref<GameObject> parallaxElement1;

 protected:
  void Update() override;
};

}  // namespace plumora
