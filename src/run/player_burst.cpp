// The bird's burst: once the gauge is full, the A key or a long leftward swipe throws the
// bird backwards for 0.3 s. It is the way out after touching a ring's rim, because it
// lifts that ring pair's check for drifting back behind it.
#include <cmath>

#include "course/ring.h"
#include "platform/input/input.h"
#include "platform/log/log.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/particle_system.h"
#include "run/burst_slider.h"
#include "run/player_controller.h"
#include "sounds/music.h"

namespace plumora {

namespace {
/// How long one burst pushes.
constexpr float kBurstSeconds = 0.3f;

Vec3 ScreenPoint(Vec2 p) { return {p.x, p.y, 0}; }
}  // namespace

void PlayerController::BurstInput() {
  if (Input::GetKeyDown(Key::A) && burstActive) burst = true;
  // The swipe is followed only while a burst is ready, and only with one finger down, so
  // a second finger never turns a hold into a swipe.
  if (!burstActive || Input::TouchCount() != 1) return;
  const Touch& touch = Input::GetTouch(0);
  switch (touch.phase) {
    case TouchPhase::Began:
      fp = ScreenPoint(touch.position);
      lp = fp;
      break;
    case TouchPhase::Moved:
      lp = ScreenPoint(touch.position);
      break;
    case TouchPhase::Ended:
      lp = ScreenPoint(touch.position);
      if (std::fabs(lp.x - fp.x) > maxInputDrag && lp.x <= fp.x) burst = true;
      break;
    case TouchPhase::Stationary:
    case TouchPhase::Canceled:
      break;
  }
}

void PlayerController::BurstForce() {
  if (!playParticleSystemOnce) {
    Invoke<&PlayerController::SetBurstFalse>(kBurstSeconds);
    if (ParticleSystem* effect = burstParticleSystem.Get()) effect->Play();
    playParticleSystemOnce = true;
    Log::Info(burstMagnitude);
    if (Ring* ring = lastTouchedRing.Get()) {
      ring->playerTouchedCheckBackBound = false;
      if (Ring* brother = ring->brotherRing.Get()) brother->playerTouchedCheckBackBound = false;
    }
    if (Music* music = Music::instance.Get()) music->PlayGenericSound(music->burst_sfx, Position());
  }
  if (Rigidbody2D* rb = _rb.Get()) rb->AddForce({-burstMagnitude, 0});
}

void PlayerController::SetBurstFalse() {
  move = true;
  burst = false;
  burstActive = false;
  if (BurstSlider* gauge = burstSlider.Get()) gauge->ResetFill();
  playParticleSystemOnce = false;
  lastTouchedRing = nullptr;
}

}  // namespace plumora
