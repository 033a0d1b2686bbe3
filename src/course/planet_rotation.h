#pragma once
#include "platform/core/behaviour.h"

namespace plumora {

/// Turns its object clockwise at a steady speed: a slowly spinning planet.
class PlanetRotation : public Behaviour {
 public:
  /// Degrees per second, clockwise.
  float rotSpeed = 2;

 protected:
  void Update() override;
};

}  // namespace plumora
