#pragma once
#include "platform/core/behaviour.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"
#include "platform/routine/routine.h"

namespace plumora {

class PlayerController;

/// A single coin, worth 1, with a trigger collider. The bird collects it by touching it;
/// while the bird's magnet is on, a coin that the magnet field (the collider tagged
/// "Magnet") touches flies to the bird and is on it within 2 seconds. A collected coin
/// swells and rises for a moment, then waits inactive in its old place until its owner
/// (a coin group, a slide ring) shows it again.
class CoinCollect : public Behaviour {
 public:
  /// Local scale and position at the first frame: where a collected coin goes back to.
  Vec3 initScale{};
  Vec3 pos{};
  Ref<PlayerController> _pl;
  /// The coin is flying to the bird.
  bool followPlayer = false;
  /// Seconds since the coin started to fly.
  float followPlayerTime = 0;

  /// Timed routine of a collected coin: swells and rises for `time` seconds, then goes
  /// back to its place and switches itself off.
  Routine ScaleMoveAnimation(float time);

 protected:
  void Start() override;
  void Update() override;
  void OnTriggerEnter2D(Collider2D& other) override;
};

}  // namespace plumora
