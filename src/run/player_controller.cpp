/*
 * Flies the bird: Update reads input, moves it forward and keeps it in the visible band, while
 * FixedUpdate applies flaps, burst pushes and ship steering to the rigid body. The flags didFlap
 * and burst carry a request from the input to the next physics step. OnCreate must run first,
 * because it fills the handles and the band edge the other methods read. While gamePaused is set,
 * flight and input stop, and only the pull after a death can still act. ChangeState draws a new
 * colour and passes it on to the wings, indicator, particles and spawner.
 */
#include "run/player_controller.h"

#include <algorithm>
#include <vector>

#include "common/color_draws.h"
#include "common/play_behaviours.h"
#include "course/block_borders.h"
#include "course/course_refs.h"
#include "platform/anim/animator.h"
#include "platform/core/engine.h"
#include "platform/input/input.h"
#include "platform/log/log.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/shape_colliders.h"
#include "platform/random/random.h"
#include "platform/render/camera.h"
#include "platform/render/particle_system.h"
#include "platform/render/screen.h"
#include "platform/render/sprite_renderer.h"
#include "platform/time/clock.h"
#include "progress/power_up.h"
#include "progress/user_statistics.h"
#include "run/bird_flight.h"
#include "run/game_manager.h"
#include "run/materials.h"
#include "run/spawn_manager.h"
#include "run/wings.h"
#include "services/achievements_manager.h"
#include "sounds/music.h"

namespace plumora {

namespace {

using namespace bird_flight;

/// The pull that drops the bird off screen after a death while time runs.
constexpr Vec2 kDeathForce{0, -3};
/// Inside a slide ring the bird trembles this far about the tube's height: it looks
/// sucked along rather than glued.
constexpr float kVacuumJitter = 0.1f;


}  // namespace

void PlayerController::OnCreate() {
  if (Camera* camera = Camera::Main()) downPoint = camera->ScreenToWorldPoint({0, 0, 0});
  _rb = gameObject().GetComponent<Rigidbody2D>();
  if (!_rb) Log::Error("Error: No Rigidbody Found!");

  GameObject* managers = FindWithTag("Managers");
  _gm = managers != nullptr ? managers->GetComponent<GameManager>() : nullptr;
  _sm = managers != nullptr ? managers->GetComponent<SpawnManager>() : nullptr;
  if (!_gm) Log::Error("Error: No GameManager Found!");
  if (!_sm) Log::Error("Error: No SpawnManager Found!");

  _anim = gameObject().GetComponent<Animator>();
  _circleCollider2D = gameObject().GetComponent<CircleCollider2D>();
  if (!_anim) Log::Error("Error: No Animator Found!");
  if (!_circleCollider2D) Log::Error("Error: No CircleCollider2D Found!");

  std::vector<GameObject*> wings;
  gameObject().GetEngine().FindGameObjectsWithTag("Wings", wings);
  if (wings.size() > 2) Log::Error("More than 2 wings found!");
  // A slot without a matching object or component stays empty and is skipped when flapping;
  // objects after the second are ignored.
  for (std::size_t i = 0; i < _wings.size(); ++i) {
    _wings[i] = i < wings.size() ? wings[i]->GetComponent<Wings>() : nullptr;
    if (!_wings[i]) Log::Error(Log::Format("No wings {0} component found!", i));
  }

  assimilatePowerTimePassed = 0;
  if (Rigidbody2D* rb = _rb.Get()) defaultGravityScale = rb->GravityScale();
  // A screen 1920 pixels high gives 1920 / 100 * 25 = 480 pixels.
  maxInputDrag = static_cast<float>(Screen::Height()) / 100 * 25;
}

void PlayerController::Start() { burstMagnitude = PowerUpRecord(EPowerUps::BurstPower).CurrentValue(); }

void PlayerController::Update() {
  GameManager* gm = _gm.Get();
  Rigidbody2D* rb = _rb.Get();
  // Without a game manager the bird flies as if the run were not paused.
  if (gm == nullptr || !gm->gamePaused) {
    BurstInput();
    // Forward flight rests during a burst; otherwise the step to the right and the zeroed
    // horizontal speed below would cancel the backward push.
    if (move && !burst) {
      const float speed = IsInShipMode() ? shipSpeed : movementSpeed;
      transform().Translate({speed * Time::DeltaTime(), 0, 0});
      // Forward flight comes from Translate alone, so speed left over from a burst is removed
      // here, while the vertical speed of flaps and gravity is kept.
      if (rb != nullptr) rb->SetVelocity({0, rb->Velocity().y});
      if (enteredVacuum) HoldInVacuum();
    }
    const bool tapped = Input::PrimaryPressBegan() || Input::GetKeyDown(Key::Space);
    // Taps are ignored in ship mode, which steers by holding, and in a slide ring, which holds the
    // height.
    if (!IsInShipMode() && tapped && !enteredVacuum) {
      didFlap = true;
      for (const Ref<Wings>& wing : _wings) {
        if (Wings* w = wing.Get()) w->AnimateWings();
      }
    }
    ClampVelocity();
    KeepInBand();
    if (assimilatePowerUp) MagnetWaves();
  }
  // After a death the bird drops away whenever time runs (the second death, a declined
  // revive). Forces add up until the next physics step, so none is added while time
  // stands still: a revived bird would otherwise start with every frame of the offer's
  // push at once.
  if (gm != nullptr && gm->gameOver && Time::TimeScale() > 0 && rb != nullptr) rb->AddForce(kDeathForce);
}

void PlayerController::FixedUpdate() {
  if (GameManager* gm = _gm.Get(); gm != nullptr && gm->gamePaused) return;
  if (didFlap) {
    if (BlockBorders* borders = blockBorders.Get(); borders != nullptr && (borders->checkBorders || borders->bordersActive)) {
      borders->DeactivateBordersBasedOnFlaps();
    }
    move = true;
    // Sets the vertical speed instead of adding to it, so a flap lifts the bird equally however
    // fast it was falling.
    if (Rigidbody2D* rb = _rb.Get()) rb->SetVelocity({rb->Velocity().x, jumpValue});
    if (Music* music = Music::instance.Get()) music->PlayFlap(Position());
    UserStatistics::Instance()->UpdateFlaps();
    AchievementsManager::ReportGroup(EAchievements::Flap100, 1, false);
    // Cleared once carried out, or each later physics step would flap again.
    didFlap = false;
  }
  if (burst) BurstForce();
  if (IsInShipMode()) ShipSteering();
}

void PlayerController::ClampVelocity() {
  Rigidbody2D* rb = _rb.Get();
  if (rb == nullptr) return;
  const Vec2 v = rb->Velocity();
  rb->SetVelocity({std::clamp(v.x, kMinVelocityX, kMaxVelocityX), std::clamp(v.y, -kMaxVelocityY, kMaxVelocityY)});
  rb->SetAngularVelocity(std::clamp(rb->AngularVelocity(), -kMaxAngularVelocity, kMaxAngularVelocity));
}

// The bottom edge d is negative because y = 0 is the middle of the screen. With d = -5, a bird at
// 5.1 reappears at -5 and one at -5.1 at 5. The ship does not wrap: it is held inside both edges
// by kShipEdgeMargin.
void PlayerController::KeepInBand() {
  const float d = downPoint.y;
  Vec3 p = transform().Position();
  if (IsInShipMode()) {
    p.y = std::clamp(p.y, d + kShipEdgeMargin, -(d + kShipEdgeMargin));
    transform().SetPosition(p);
    return;
  }
  if (p.y > -d) {
    // Lands exactly on the opposite edge; as both comparisons are strict, it is not wrapped
    // straight back on the next frame.
    p.y = d;
  } else if (p.y < d) {
    p.y = -d;
  } else {
    return;
  }
  transform().SetPosition(p);
  // Leaving the screen arms the blocking borders.
  if (BlockBorders* borders = blockBorders.Get()) borders->CheckForBorders();
}

void PlayerController::HoldInVacuum() {
  if (Rigidbody2D* rb = _rb.Get()) rb->SetVelocity({0, 1});
  Vec3 p = transform().Position();
  // Drawn around vacuumHeight rather than added to the present height, so the trembling cannot
  // drift: at height 1 the bird stays between 0.9 and 1.1.
  p.y = vacuumHeight + Random::Range(-kVacuumJitter, kVacuumJitter);
  transform().SetPosition(p);
}

Vec3 PlayerController::Position() const { return transform().Position(); }

void PlayerController::ChangeState() {
  // Must come first, since ChangeWingsColor reads currentColorState and the indicator and
  // particles use the index taken from it.
  currentColorState = DrawNextColor(currentColorState);
  const auto color = static_cast<std::size_t>(currentColorState);
  ChangeWingsColor();
  if (GameManager* gm = GameManager::instance.Get()) gm->ChangeColorInfoMaterial(static_cast<int>(color));
  ParticleSystem* burstEffect = changeColor.Get();
  Materials* materials = Materials::instance.Get();
  // The particles take their colour from the shared material, so without one the effect is not
  // played.
  if (burstEffect != nullptr && materials != nullptr && materials->gameMaterials[color]) {
    burstEffect->startColor = materials->gameMaterials[color]->color;
    burstEffect->Play();
  }
  if (Animator* indicator = colorInfoAnimator.Get()) indicator->SetTrigger("ColorChange");
  if (SpawnManager* sm = _sm.Get()) sm->UpdateNextObstaclesState();
}

void PlayerController::ChangeWingsColor() {
  PaintBirdWings(wingMaterials[static_cast<std::size_t>(currentColorState)], smoke, wing1, wing2);
}

void PlayerController::ActivateParticles() { AdvanceComboEffects(activatedParticle, smoke, sparks, fire); }

void PlayerController::DisableParticles() { HideComboEffects(activatedParticle, smoke, sparks, fire); }

// Works from the next frame's forward step. Ship mode moves by shipSpeed instead, so a change made
// there shows only once the bird flaps again.
void PlayerController::IncrementMovementSpeed(float increment) { movementSpeed += increment; }
void PlayerController::SetMovementSpeed(float speed) { movementSpeed = speed; }
float PlayerController::GetMovementSpeed() const { return movementSpeed; }
// Affects later flaps only; the speed the bird already has is left as it is.
void PlayerController::AddToJumpValue(float val) { jumpValue += val; }

}  // namespace plumora
