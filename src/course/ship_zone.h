#pragma once
#include <vector>

#include "platform/core/handle.h"
#include "platform/core/math.h"
#include "run/spawnable_behaviour.h"

namespace plumora {

class PlayerController;

/// A ship zone (the spawner's last pool): a long stretch in which the bird is a ship.
/// Its own trigger, at the zone's start, turns ship mode on; the ShipZoneEndTrigger at the
/// far end turns it off and brings the zone back to its pool.
///
/// The zone is four blocks in a row. In each block, children 0 to 2 are the laser lines
/// of the three lanes: two are on and one, drawn at random, is off. In the first three
/// blocks children 3 and 4 are two obstacles, put into two different lanes at random.
/// Every time the zone goes back to its pool it draws a new layout.
class ShipZone : public SpawnableBehaviour {
 public:
  /// How many lanes a block has.
  static constexpr int kLanes = 3;
  /// Blocks whose obstacles are laid out (the last block has none).
  static constexpr int kBlocksWithObstacles = 3;

  /// Local scale at the first frame, restored in the pool.
  Vec3 _initialScale{1, 1, 1};
  Ref<PlayerController> _pl;
  /// Vertical distance between lanes, in the blocks' local units.
  float lineOffset = 2.5f;
  /// The four blocks (scene-set): children 0 to 2 the lane lines, 3 and 4 the obstacles.
  std::vector<Ref<GameObject>> blocks;
  /// The zone's magnet pickup (scene-set); it rolls itself whether to show.
  Ref<GameObject> powerUpMagnet;
  /// The zone's coins and prizes (scene-set): they show again every time the zone is
  /// placed. A prize switches itself off a second after it is taken, which may be after
  /// the zone has gone back to its pool, so they come back on placing, not on storing.
  std::vector<Ref<GameObject>> rewards;

  /// The bird is a ship.
  bool IsPlayerInShipMode() const;
  /// The bird leaves ship mode and the zone goes back to its pool.
  void ShipModeEnded();
  /// Sets `trans`'s object and each of its direct children active or not.
  static void ActivateChilds(GameObject& trans, bool active);
  /// A new layout: lane lines for every block, obstacles for the first three, the magnet
  /// shown again.
  void RandomizeShipMode();
  /// Two of the block's three lane lines on, the third (each lane equally likely) off.
  void RandomizeActiveLines(GameObject& block);
  /// The block's two obstacles into two different lanes.
  void RandomizeObstaclesPositions(GameObject& block);

  /// A new layout, the initial scale and no rotation.
  void SetInitialScale() override;

 protected:
  void OnEnable() override;
  void Start() override;
  void OnTriggerEnter2D(Collider2D& other) override;
};

/// The far end of a ship zone: a bird that reaches it as a ship becomes a bird again, and
/// the zone goes back to its pool.
class ShipZoneEndTrigger : public Behaviour {
 public:
  /// The zone this trigger ends (scene-set).
  Ref<ShipZone> parentShipZone;

 protected:
  void OnTriggerEnter2D(Collider2D& other) override;
};

}  // namespace plumora
