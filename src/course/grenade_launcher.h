#pragma once
#include "platform/core/behaviour.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"

namespace plumora {

class GLProjectile;
class ParticleSystem;
class Rigidbody2D;

/// The worm's grenade launcher, a child of the worm, with a rigid body (rotation frozen,
/// no gravity while the worm holds it). At rest its barrel points away from the planet,
/// straight up on a bottom planet. Once the bird is less than 5 units to its left (or
/// anywhere to its right, if it has not fired yet) it turns to aim at the bird and fires
/// its one grenade; 0.8 seconds later the worm loses the weapon, which tumbles away.
class GrenadeLauncher : public Behaviour {
 public:
  /// The launcher fires once the bird's x is less than this far from its own.
  static constexpr float kFireDistance = 5;

  /// The bird's scene object.
  Ref<GameObject> _pl;
  /// The launcher's own rigid body (scene-set).
  Ref<Rigidbody2D> rb;
  /// Its grenade (scene-set).
  Ref<GLProjectile> projectile;
  /// Grenade speed in units per second; set by the spawner.
  float projSpeed = 0;
  /// Muzzle effect (scene-set).
  Ref<ParticleSystem> launch_PS;
  /// The worm hangs from a planet at the top; set by the spawner.
  bool isDownWorm = false;
  /// Local position and rotation at the first frame.
  Vec3 initialPosition{};
  float initialRotation = 0;

  /// The worm drops the weapon: it spins away and falls while the worm may laugh.
  void LoseWeapon();
  /// Back in the worm's hands, at rest, loaded.
  void ResetWeapon();
  /// ResetWeapon after 2 seconds, for animations.
  void ResetWeaponDelayed();

 protected:
  void Start() override;
  void Update() override;

 private:
  void Fire(const Transform& bird);
  void DetachProjectile();
};

}  // namespace plumora
