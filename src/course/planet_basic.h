#pragma once
#include "platform/core/behaviour.h"
#include "platform/core/handle.h"

namespace plumora {

class PlanetsBackground;
class SpriteRenderer;

/// One decorative planet: it spins and drifts left through the sky and goes back to its
/// manager's pool once it is 4 units beyond the view's left edge.
class PlanetBasic : public Behaviour {
 public:
  /// Spin in degrees per second, clockwise.
  float rotSpeed = 2;
  /// Drift in units per second, to the left.
  float speed = 2;
  /// The planet's picture, which takes its colour (scene-set).
  Ref<SpriteRenderer> planerSpriteRenderer;
  Ref<PlanetsBackground> planetsBackground;
  /// Its kind: the pool it goes back to.
  int id = 0;
  /// Half the view's width, for a camera that starts at x = 0.
  float xOffset = 0;

  /// Tells the planet its manager and kind.
  void SetPlanetsManager(PlanetsBackground* plBackground, int idx);

 protected:
  void Start() override;
  void Update() override;
};

}  // namespace plumora
