#pragma once
#include "platform/core/behaviour.h"
#include "platform/core/handle.h"

namespace plumora {

class ParticleSystem;

/// A bonus worth 5 coins fixed in its formation. Unlike the loose coins it pays nothing
/// once the run is over. It switches itself off a quarter of a second after the pickup.
class FiveCoinCollectStatic : public Behaviour {
 public:
  /// Played on pickup (scene-set).
  Ref<ParticleSystem> ps;

  /// Switches the bonus off; runs as a delayed call after a pickup.
  void DisableCoinObject();

 protected:
  void OnTriggerEnter2D(Collider2D& other) override;
};

}  // namespace plumora
