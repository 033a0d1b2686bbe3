#pragma once
#include "platform/core/behaviour.h"
#include "platform/core/handle.h"

namespace plumora {

class ParticleSystem;

/// The magnet pickup: a bubble that bobs up and down the screen before a coin group.
/// Touching it switches on the bird's coin magnet. Whether it shows at all is rolled
/// against the upgradeable coin-magnet frequency each time it is switched on, and once
/// more at its first frame, so a first appearance must pass both rolls.
class AssimilateCoins : public Behaviour {
 public:
  /// Vertical speed in units per second; the first stretch, up to an edge, runs at 1.
  float speed = 1;
  /// The coin-magnet frequency last read: the chance that the pickup shows.
  float frequency = 0;
  /// Played on pickup (scene-set).
  Ref<ParticleSystem> ps;
  /// Taken, and waiting to disappear.
  bool alreadyActivated = false;

  /// Clears `alreadyActivated` and switches the pickup off; runs as a delayed call.
  void DisablePowerUpObject();

 protected:
  void OnEnable() override;
  void Start() override;
  void Update() override;
  void OnTriggerEnter2D(Collider2D& other) override;

 private:
  /// Reads the frequency and rolls against it; a failed roll switches the pickup off.
  void RollToShow();
};

}  // namespace plumora
