#pragma once
#include "platform/core/behaviour.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"

namespace plumora {

class ParticleSystem;

/// The worm's grenade, a child of its launcher, with a trigger collider. Once launched it
/// flies straight along its nose (its local -x) and ends the run when it hits the bird,
/// in an explosion that stays where the hit was. A grenade that misses flies on until its
/// planet goes back to the pool.
class GLProjectile : public Behaviour {
 public:
  /// The grenade is flying.
  bool launched = false;
  /// Flight speed in units per second.
  float speed = 0;
  /// Trail effects (scene-set).
  Ref<ParticleSystem> smoke_PS;
  Ref<ParticleSystem> fire_PS;
  /// The explosion; its object hangs under a parent of its own (scene-set).
  Ref<ParticleSystem> explosion_PS;
  /// The grenade's parent (the launcher) and the explosion's, recorded on creation.
  Ref<GameObject> parentTransform;
  Ref<GameObject> explosionParentTransform;
  /// Local position and scale on creation.
  Vec3 initialPosition{};
  Vec3 initialScale{1, 1, 1};

  /// Sends the grenade off at `speed`, with its sound and trail.
  void LaunchGrenade(float speed);
  /// Back in the launcher, at rest; the explosion back under its parent.
  void ResetProjectile();

 protected:
  void OnCreate() override;
  void Update() override;
  void OnTriggerEnter2D(Collider2D& other) override;

 private:
  // Where the explosion sits under its parent, so the next hit explodes on the grenade.
  Vec3 explosionLocalPosition_{};
  Vec3 explosionLocalScale_{1, 1, 1};
};

}  // namespace plumora
