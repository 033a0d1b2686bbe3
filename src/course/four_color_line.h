#pragma once
#include <vector>

#include "platform/core/handle.h"
#include "platform/core/math.h"
#include "run/spawnable_behaviour.h"

namespace plumora {

class Sprite;

/// The four-colour line (pool 2): a wall across the whole visible height, made of four
/// stacked parts in the four colours in a random order. Entering a part of another colour
/// ends the run; leaving the part of the bird's colour (either way) scores. The colours
/// are dealt anew at spawn and when the wall becomes the next obstacle.
class FourColorLine : public SpawnableBehaviour {
 public:
  /// Local scale at the first frame, restored in the pool.
  Vec3 _initialScale{1, 1, 1};
  /// The bottom-left corner of the view, taken at the first frame.
  Vec3 downPoint{};
  /// The four parts, 0 at the top and 3 at the bottom; each has a sprite renderer and a
  /// FourColorLineCollision (scene-set).
  std::vector<Ref<GameObject>> colorObjects;
  /// The parts' picture; its height sizes them (scene-set).
  const Sprite* line = nullptr;

  /// Stacks the parts so that they fill the visible height exactly, a quarter each.
  void SetTransformsOfColorObjects();
  /// Deals the four colours over the parts.
  void RandomizeColors();

  /// World position (0, 0, 0), the initial scale and no rotation.
  void SetInitialScale() override;

 protected:
  void Start() override;
};

}  // namespace plumora
