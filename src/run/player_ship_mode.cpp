// The bird as a ship, for the length of a ship zone: it stops dead, turns upright, and is
// pushed up while a finger is held and sinks when let go, instead of flapping.
#include <algorithm>
#include <cmath>

#include "common/scene_refs.h"
#include "platform/anim/animator.h"
#include "platform/input/input.h"
#include "platform/physics/rigidbody.h"
#include "platform/time/clock.h"
#include "run/bird_flight.h"
#include "run/player_controller.h"
#include "run/ship_direction_animation.h"
#include "sounds/music.h"

namespace plumora {

namespace {
using namespace bird_flight;

/// Seconds to turn upright, and until the leaving ship's picture hides.
constexpr float kUprightSeconds = 1;
constexpr float kShipHideDelay = 1.5f;
/// The engine's fade when the ship leaves.
constexpr float kEngineFadeOut = 1;

void Trigger(const Ref<Animator>& animator, const char* name) {
  if (Animator* a = animator.Get()) a->SetTrigger(name);
}
}  // namespace

void PlayerController::ActivateShipMode() {
  if (Rigidbody2D* rb = _rb.Get()) {
    rb->SetAngularVelocity(0);
    rb->SetVelocity({0, 0});
    rb->SetGravityScale(kShipGravityScale);
  }
  StartRoutine(IdlePlayerRotation(kUprightSeconds));
  SetActive(shipParticleSystem, true);
  isInShipMode_ = true;
  SetObjectActive(shipAnimator, true);
  Trigger(shipAnimator, "ShipAnimation");
  Trigger(shipTutorialAnimator, "ShipTutorial");
  if (Music* music = Music::instance.Get()) {
    music->PlayShipFly();
    music->PlayGenericSound(music->ship_arrival_sfx, Position());
  }
}

Routine PlayerController::IdlePlayerRotation(float time) {
  // The angle is taken in [0, 360) and blended linearly to 0, not along the shorter arc: a
  // bird tipped slightly clockwise rolls almost a full turn back, a flourish of the arrival.
  float a0 = std::fmod(transform().Rotation(), 360.0f);
  if (a0 < 0) a0 += 360;
  for (float elapsed = 0; elapsed < time;) {
    elapsed += Time::DeltaTime();
    transform().SetRotation(a0 + (0 - a0) * std::clamp(elapsed / time, 0.0f, 1.0f));
    co_await NextFrame{};
  }
  transform().SetRotation(0);
}

void PlayerController::ShipSteering() {
  if (Input::TouchCount() > 0) {
    Rigidbody2D* rb = _rb.Get();
    switch (Input::GetTouch(0).phase) {
      case TouchPhase::Began:
        if (rb != nullptr) rb->SetVelocity({rb->Velocity().x, 0});
        Trigger(shipTutorialAnimator, "StopShipTutorial");
        break;
      case TouchPhase::Moved:
      case TouchPhase::Stationary:
        if (rb != nullptr) rb->AddForce(kShipThrust);
        break;
      case TouchPhase::Ended:
      case TouchPhase::Canceled:
        break;
    }
  }
  if (ShipDirectionAnimation* tilt = shipDirectionAnimation.Get()) tilt->UpdateAnimation(transform().Position().y);
}

void PlayerController::DeactivateShipMode() {
  isInShipMode_ = false;
  SetActive(shipParticleSystem, false);
  Trigger(shipAnimator, "ShipEndAnimation");
  Trigger(shipTutorialAnimator, "StopShipTutorial");
  if (Rigidbody2D* rb = _rb.Get()) rb->SetGravityScale(defaultGravityScale);
  Invoke<&PlayerController::DisableShipObject>(kShipHideDelay);
  if (Music* music = Music::instance.Get()) {
    music->StopShipSfx(kEngineFadeOut);
    music->PlayGenericSound(music->ship_gone_sfx, Position());
  }
}

void PlayerController::DisableShipObject() { SetObjectActive(shipAnimator, false); }

}  // namespace plumora
