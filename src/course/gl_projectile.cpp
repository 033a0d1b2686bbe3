/*
 * Carries a grenade from rest to launch, flight, hit and back. Creation records the parents and
 * local poses that ResetProjectile later restores. Update does nothing until LaunchGrenade sets
 * `launched`, and a hit on the player swaps the grenade for its explosion and ends the run.
 */
#include "course/gl_projectile.h"

#include "platform/core/game_object.h"
#include "platform/physics/collider.h"
#include "platform/render/particle_system.h"
#include "platform/time/clock.h"
#include "run/game_manager.h"
#include "sounds/music.h"

namespace plumora {

namespace {
GameObject* ParentOf(const Transform& t) { return t.Parent() != nullptr ? &t.Parent()->gameObject() : nullptr; }
}  // namespace

void GLProjectile::OnCreate() {
  parentTransform = ParentOf(transform());
  if (ParticleSystem* explosion = explosion_PS.Get()) {
    explosionParentTransform = ParentOf(explosion->transform());
    explosionLocalPosition_ = explosion->transform().LocalPosition();
    explosionLocalScale_ = explosion->transform().LocalScale();
  }
  initialPosition = transform().LocalPosition();
  initialScale = transform().LocalScale();
}

void GLProjectile::LaunchGrenade(float flightSpeed) {
  speed = flightSpeed;
  launched = true;
  if (Music* music = Music::instance.Get()) music->PlayLaunchMissile(transform().Position());
  if (ParticleSystem* smoke = smoke_PS.Get()) smoke->Play();
  if (ParticleSystem* fire = fire_PS.Get()) fire->Play();
}

void GLProjectile::Update() {
  if (!launched) return;
  // The nose is (-1, 0) at rotation 0 and (0, 1), straight up, at -90.
  const Vec2 nose = RotateDegrees({-1, 0}, transform().Rotation());
  transform().Translate(Vec3(nose * (speed * Time::DeltaTime())));
}

void GLProjectile::OnTriggerEnter2D(Collider2D& other) {
  if (!other.gameObject().CompareTag("Player")) return;
  ParticleSystem* explosion = explosion_PS.Get();
  if (explosion != nullptr) {
    // An explosion still playing means a hit was already handled, so a second contact does not end
    // the run again.
    if (explosion->IsPlaying()) return;
    explosion->Play();
    // Freed from its parent, the explosion is not moved or switched off along with it.
    explosion->transform().SetParent(nullptr, true);
  }
  gameObject().SetActive(false);
  if (Music* music = Music::instance.Get()) music->PlayExplosion(transform().Position());
  if (GameManager* gm = GameManager::instance.Get()) gm->GameOver();
}

void GLProjectile::ResetProjectile() {
  launched = false;
  if (ParticleSystem* explosion = explosion_PS.Get()) {
    GameObject* parent = explosionParentTransform.Get();
    // The parent comes first, because the saved position and scale are local to it. If that parent
    // is gone, the explosion goes to the scene root.
    explosion->transform().SetParent(parent != nullptr ? &parent->transform() : nullptr, false);
    explosion->transform().SetLocalPosition(explosionLocalPosition_);
    explosion->transform().SetLocalScale(explosionLocalScale_);
  }
  GameObject* parent = parentTransform.Get();
  transform().SetParent(parent != nullptr ? &parent->transform() : nullptr, false);
  transform().SetLocalPosition(initialPosition);
  transform().SetLocalScale(initialScale);
  transform().SetLocalRotation(0);
}

}  // namespace plumora
