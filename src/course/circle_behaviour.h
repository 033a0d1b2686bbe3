#pragma once
#include "platform/core/behaviour.h"
#include "platform/core/math.h"

namespace plumora {

/// Carries its object along a circle (or an ellipse, with the axis offsets) around its
/// parent's position at its first frame, with a radius that breathes between two bounds.
/// All values are scene-set; the motion runs on scaled time.
class CircleBehaviour : public Behaviour {
 public:
  /// Current orbit radius in world units; changes every frame.
  float radius = 0;
  /// Degrees per second.
  float speed = 0;
  /// Constant angle added to the orbit angle, in degrees.
  float angleOffset = 0;
  float maxRadius = 0;
  float minRadius = 0;
  /// Radius change per second; its sign flips at the bounds.
  float stepRadius = 0;
  /// Added to the radius along x and along y (an ellipse).
  float xRadiusOffset = 0;
  float yRadiusOffset = 0;

 protected:
  void Start() override;
  void Update() override;

 private:
  float Phi = 0;
  Vec3 centerPoint{};
};

}  // namespace plumora
