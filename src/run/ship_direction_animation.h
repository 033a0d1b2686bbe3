#pragma once
#include "platform/core/behaviour.h"

namespace plumora {

/// Tilts the ship's picture (up to 30 degrees) while it climbs or sinks, and brings it back
/// level when it holds its height. The bird calls it every physics step of ship mode.
class ShipDirectionAnimation : public Behaviour {
 public:
  /// The largest tilt, degrees either way.
  static constexpr float kMaxTilt = 30;

  /// Blend rate towards the target tilt, per second.
  float rotationSpeed = 2.7f;
  /// The tilt now, degrees about z.
  float currentRotation = 0;
  /// The height given at the previous call.
  float currentYPosition = 0;
  /// Height changes smaller than this level the ship; tilts smaller than this count as level.
  float eps = 0.05f;

  /// Tilts towards the way the ship moved since the last call, or back to level when it
  /// barely moved.
  void UpdateAnimation(float newYPosition);
  /// Blends the tilt one step back towards level.
  void BackToIdlePosition();

 private:
  void BlendTowards(float target);
};

}  // namespace plumora
