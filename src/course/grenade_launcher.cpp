#include "course/grenade_launcher.h"

#include <cmath>

#include "course/gl_projectile.h"
#include "platform/core/engine.h"
#include "platform/log/log.h"
#include "platform/physics/rigidbody.h"
#include "platform/random/random.h"
#include "platform/render/particle_system.h"
#include "sounds/music.h"

namespace plumora {

void GrenadeLauncher::Start() {
  _pl = FindWithTag("Player");
  if (!_pl) Log::Error("No player found!");
  initialPosition = transform().LocalPosition();
  initialRotation = transform().LocalRotation();
}

void GrenadeLauncher::Update() {
  const GameObject* bird = _pl.Get();
  const GLProjectile* grenade = projectile.Get();
  if (bird == nullptr || grenade == nullptr || grenade->launched) return;
  // A signed difference: a bird that is already past the worm is fired at too.
  if (transform().Position().x - bird->transform().Position().x < kFireDistance) Fire(bird->transform());
}

void GrenadeLauncher::Fire(const Transform& bird) {
  const Vec3 self = transform().Position();
  const Vec3 target = bird.Position();
  // 0 with the bird straight above, 90 with it level on the left: the turn from the
  // resting barrel, which points straight up on a bottom planet.
  const float angle = std::atan2(self.x - target.x, target.y - self.y) * 57.29578f;
  // Under the mirror of a hanging planet the same turn reads the other way round.
  transform().Rotate(isDownWorm ? 180.0f - angle : angle);
  if (ParticleSystem* muzzle = launch_PS.Get()) muzzle->Play();
  DetachProjectile();
  projectile->LaunchGrenade(projSpeed);
  projectile->gameObject().SetActive(true);
  Invoke<&GrenadeLauncher::LoseWeapon>(0.8f);
}

void GrenadeLauncher::DetachProjectile() {
  Transform& grenade = projectile->transform();
  // Where the picture's nose points, mirror included: a grenade leaving a hanging
  // planet's mirror must keep flying where the barrel aimed, so it leaves it unmirrored
  // and turned towards that direction.
  const Vec3 nose = grenade.TransformPoint({-1, 0, 0}) - grenade.Position();
  const Vec3 scale = grenade.LossyScale();
  grenade.SetParent(nullptr, true);
  grenade.SetLocalScale({std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)});
  grenade.SetRotation(std::atan2(-nose.y, -nose.x) * kRadToDeg);
}

void GrenadeLauncher::LoseWeapon() {
  if (Rigidbody2D* body = rb.Get()) {
    body->SetFreezeRotation(false);
    body->SetAngularVelocity(Random::Range(250.0f, 300.0f));
    body->SetVelocity(Vec2{-1, 0} * Random::Range(1.0f, 2.0f));
    body->SetGravityScale(0.5f);
  }
  if (Music* music = Music::instance.Get()) music->PlayLaugh(transform().Position());
}

void GrenadeLauncher::ResetWeapon() {
  gameObject().SetActive(true);
  if (Rigidbody2D* body = rb.Get()) {
    body->SetFreezeRotation(true);
    body->SetAngularVelocity(0);
    body->SetVelocity({0, 0});
    body->SetGravityScale(0);
  }
  transform().SetLocalPosition(initialPosition);
  transform().SetLocalRotation(initialRotation);
  isDownWorm = false;
  if (GLProjectile* grenade = projectile.Get()) grenade->ResetProjectile();
}

void GrenadeLauncher::ResetWeaponDelayed() { Invoke<&GrenadeLauncher::ResetWeapon>(2.0f); }

}  // namespace plumora
