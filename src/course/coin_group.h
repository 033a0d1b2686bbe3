#pragma once
#include "platform/core/handle.h"
#include "platform/core/math.h"
#include "run/spawnable_behaviour.h"

namespace plumora {

class PlayerController;

/// A pooled formation of coins (pools 7 to 10, one formation each), with whatever
/// pickups and rocks the formation carries as its direct children. It goes back to its
/// pool once the bird is 7 units past it, and everything in it shows again on reuse.
class CoinGroup : public SpawnableBehaviour {
 public:
  /// How far the bird must be past the group before it goes back to its pool.
  static constexpr float kRecycleDistance = 7;

  /// Local scale on creation, restored in the pool.
  Vec3 _initialScale{1, 1, 1};
  Ref<PlayerController> _pl;

  /// Shows every direct child again, then the initial scale and no rotation.
  void SetInitialScale() override;

 protected:
  void OnCreate() override;
  void Update() override;
};

}  // namespace plumora
