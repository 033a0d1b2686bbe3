#pragma once
#include "platform/core/behaviour.h"
#include "platform/core/handle.h"

namespace plumora {

class ParticleSystem;

/// A pickup worth a combo point and a score at once. It stays touchable for a second after
/// the bird first takes it, then switches itself off; its owner shows it again on reuse.
class ComboPowerUp : public Behaviour {
 public:
  /// Seconds from the first touch until the pickup goes.
  static constexpr float kLingerSeconds = 1;

  /// Played on pickup (scene-set).
  Ref<ParticleSystem> comboParticleSystem;

  /// Switches the pickup off; a delayed call after the first touch.
  void DeactivateObject();

 protected:
  void OnTriggerEnter2D(Collider2D& other) override;
};

}  // namespace plumora
