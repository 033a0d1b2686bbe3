#pragma once
#include <vector>

#include "platform/core/handle.h"
#include "platform/core/math.h"
#include "run/spawnable_behaviour.h"

namespace plumora {

class PlayerController;

/// The four-circle (pool 3): four coloured elements spinning around a centre at mid
/// height. Entering the element of the bird's colour scores at once; entering any other,
/// or flying past the circle without entering one, ends the run. Each time the circle
/// becomes the next obstacle its colours are dealt anew and a slow-motion pickup may be
/// put in the sky 5 units beyond it.
class FourCircle : public SpawnableBehaviour {
 public:
  /// A slow-motion pickup is out in the world (shared by all circles).
  static inline bool powerUpIsInScene = false;

  /// Running angle offset while the elements are placed, degrees.
  float angleOffset = 0;
  /// 360 / number of elements.
  float angleOffsetStep = 0;
  /// The circle's rotation, degrees.
  float Phi = 0;
  /// Centre of the circle in world units.
  Vec3 centerPoint{};
  /// Local scale at the first frame, restored in the pool.
  Vec3 _initialScale{1, 1, 1};
  Ref<GameObject> _player;
  Ref<PlayerController> _pl;
  /// The four elements, each with a sprite renderer and a FourCircleCollision (scene-set).
  std::vector<Ref<GameObject>> elements;
  /// World units and degrees per second; scene-set, then set by the spawner by score.
  float radius = 0;
  float speed = 0;
  /// Added to the radius horizontally and vertically (scene-set).
  float xRadiusOffset = 0;
  float yRadiusOffset = 0;

  /// Maybe places a slow-motion pickup, then deals the four colours over the elements.
  void RandomizeColors();
  /// With the chance of the slow-motion frequency upgrade, and only while no pickup is out
  /// and the bird holds no charge: a pickup 5 units beyond the circle, at a height from
  /// the same draw.
  void SpawnSlowMotionPowerUp();
  void ChangeCenterPoint(Vec3 newPoint) { centerPoint = newPoint; }
  void ChangeSpeed(int newSpeed) { speed = static_cast<float>(newSpeed); }

  /// The initial scale and no rotation; the position stays.
  void SetInitialScale() override;

 protected:
  void Start() override;
  void Update() override;
};

}  // namespace plumora
