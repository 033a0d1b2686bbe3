#pragma once
#include "platform/core/behaviour.h"
#include "platform/core/handle.h"

namespace plumora {

class PlayerController;

/// The slow-motion pickup that four-circles put into the sky. Flying into it gives the bird
/// one slow-motion charge (while it holds none); taken, or left 8 units behind, it goes
/// back to its pool.
class SlowMotionCollisionHandler : public Behaviour {
 public:
  /// How far behind the bird a pickup may fall before it goes back to its pool.
  static constexpr float kLeftBehind = 8;

  /// The bird, found at the first frame.
  Ref<PlayerController> _pl;
  /// Taken since it was last shown.
  bool collided = false;

 protected:
  void Start() override;
  void OnEnable() override;
  void Update() override;
  void OnTriggerEnter2D(Collider2D& other) override;

 private:
  /// Back to the pool of pickups, switched off.
  void Store();
};

}  // namespace plumora
