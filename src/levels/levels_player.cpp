/*
 * Moves the bird of a level and keeps its colour in step with the rings. Update reads the input,
 * moves the bird forward, limits its speed and wraps it vertically; a press merely raises didFlap,
 * which FixedUpdate turns into upward speed at the next physics step. Both follow the level
 * manager's gamePaused flag, while gameOver adds a downward pull. A colour change goes out from
 * ChangeState to the wings, the HUD swatch, the burst and the colour walk.
 */
#include "levels/levels_player.h"

#include <algorithm>
#include <vector>

#include "common/color_draws.h"
#include "common/play_behaviours.h"
#include "levels/levels_color_manager.h"
#include "levels/levels_game_manager.h"
#include "platform/anim/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/input/input.h"
#include "platform/log/log.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/shape_colliders.h"
#include "platform/render/camera.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_renderer.h"
#include "platform/time/clock.h"
#include "run/materials.h"
#include "run/wings.h"
#include "sounds/music.h"

namespace plumora {

namespace {
// The x limits matter while move is off; while it is on, Update sets the x speed to 0 before
// clamping.
constexpr Vec2 kVelocityMin{-1.5f, -10};
constexpr Vec2 kVelocityMax{2.4f, 10};
constexpr float kMaxAngularVelocity = 130;
/// The pull that drops the bird away after a failure while time runs.
constexpr Vec2 kFailedForce{0, -3};

}  // namespace

void LevelsPlayer::OnCreate() {
  if (Camera* camera = Camera::Main()) downPoint = camera->ScreenToWorldPoint({0, 0, 0});
  _rb = gameObject().GetComponent<Rigidbody2D>();
  if (!_rb) Log::Error("Error: No Rigidbody Found!");
  GameObject* managers = FindWithTag("Managers");
  _gmLevels = managers != nullptr ? managers->GetComponent<Levels_GameManager>() : nullptr;
  if (!_gmLevels) Log::Error("Error: No GameManager Found!");
  _anim = gameObject().GetComponent<Animator>();
  if (!_anim) Log::Error("Error: No Animator Found!");
  _circleCollider2D = gameObject().GetComponent<CircleCollider2D>();
  if (!_circleCollider2D) Log::Error("Error: No CircleCollider2D Found!");

  std::vector<GameObject*> wings;
  gameObject().GetEngine().FindGameObjectsWithTag("Wings", wings);
  if (wings.size() > 2) Log::Error("More than 2 wings found!");
  // Fills both slots whatever was found: a surplus wing is ignored and a missing one leaves an
  // empty handle, which Update skips.
  for (std::size_t i = 0; i < _wings.size(); ++i) {
    _wings[i] = i < wings.size() ? wings[i]->GetComponent<Wings>() : nullptr;
    if (!_wings[i]) Log::Error(Log::Format("No wings {0} component found!", i));
  }
}

void LevelsPlayer::Start() {
  // Passes on the scene's start colour, so the walk knows it before the first ChangeState.
  if (Levels_ColorManager* walk = Levels_ColorManager::instance.Get()) {
    walk->AdjustNextElementColor(static_cast<int>(currentColorState));
  }
}

void LevelsPlayer::Update() {
  const Levels_GameManager* gm = _gmLevels.Get();
  Rigidbody2D* rb = _rb.Get();
  // GameOver sets gamePaused too, so a failed bird gets no forward motion, flaps, speed limits or
  // wrapping while it falls. Without a manager the bird simply plays on.
  if (gm == nullptr || !gm->gamePaused) {
    if (move) {
      transform().Translate({movementSpeed * Time::DeltaTime(), 0, 0});
      // Translate already carries the bird forward, so a physics speed along x would be added on
      // top; the vertical speed is kept.
      if (rb != nullptr) rb->SetVelocity({0, rb->Velocity().y});
    }
    if (Input::PrimaryPressBegan() || Input::GetKeyDown(Key::Space)) {
      didFlap = true;
      for (const Ref<Wings>& wing : _wings) {
        if (Wings* w = wing.Get()) w->AnimateWings();
      }
    }
    if (rb != nullptr) {
      const Vec2 v = rb->Velocity();
      // A fall at -14 is cut to -10, which bounds how far the bird drops in one step.
      rb->SetVelocity({std::clamp(v.x, kVelocityMin.x, kVelocityMax.x), std::clamp(v.y, kVelocityMin.y, kVelocityMax.y)});
      rb->SetAngularVelocity(std::clamp(rb->AngularVelocity(), -kMaxAngularVelocity, kMaxAngularVelocity));
    }
    Vec3 p = transform().Position();
    // Relies on downPoint.y being negative, with the view centred on height 0. At -5, a bird at
    // 5.2 goes to -5. The comparisons are strict, so a bird placed exactly on an edge is not sent
    // back in the next frame.
    if (p.y > -downPoint.y) {
      p.y = downPoint.y;
      transform().SetPosition(p);
    } else if (p.y < downPoint.y) {
      p.y = -downPoint.y;
      transform().SetPosition(p);
    }
  }
  // Forces add up until the next physics step, so none is added while time stands still:
  // a revived bird would otherwise start with every frame of the offer's pull at once.
  if (gm != nullptr && gm->gameOver && Time::TimeScale() > 0 && rb != nullptr) rb->AddForce(kFailedForce);
}

void LevelsPlayer::FixedUpdate() {
  // Returns without clearing didFlap, so a flap still waiting when play stops is carried out after
  // it resumes.
  if (const Levels_GameManager* gm = _gmLevels.Get(); gm != nullptr && gm->gamePaused) return;
  if (!didFlap) return;
  move = true;
  // Replaces the vertical speed instead of adding to it, so a flap lifts equally from a fast fall
  // and from rest. Several presses before one step make a single flap.
  if (Rigidbody2D* rb = _rb.Get()) rb->SetVelocity({rb->Velocity().x, jumpValue});
  const Music* music = Music::instance.Get();
  if (music == nullptr || !music->soundMute) AudioSource::PlayClipAtPoint(audio_flap, transform().Position(), 1);
  didFlap = false;
}

void LevelsPlayer::ChangeState() {
  // Must come first: the wings, the swatch, the burst and the walk below use the new colour.
  currentColorState = DrawNextColor(currentColorState);
  const int color = static_cast<int>(currentColorState);
  ChangeWingsColor();
  if (Levels_GameManager* gm = Levels_GameManager::instance.Get()) gm->ChangeColorInfoMaterial(color);
  ParticleSystem* burst = changeColor.Get();
  Materials* materials = Materials::instance.Get();
  if (burst != nullptr && materials != nullptr && materials->gameMaterials[static_cast<std::size_t>(color)]) {
    // Set before Play so that the burst starts in the new colour.
    burst->startColor = materials->gameMaterials[static_cast<std::size_t>(color)]->color;
    burst->Play();
  }
  if (Levels_ColorManager* walk = Levels_ColorManager::instance.Get()) walk->AdjustNextElementColor(color);
}

void LevelsPlayer::ChangeWingsColor() {
  // The colour's number is the index, so wingMaterials has to be filled in the order of Colors.
  PaintBirdWings(wingMaterials[static_cast<std::size_t>(currentColorState)], smoke, wing1, wing2);
}

// Called by the manager on each combo, with the stage kept in activatedParticle between calls;
// ResetCombo ends the chain through DisableParticles.
void LevelsPlayer::ActivateParticles() { AdvanceComboEffects(activatedParticle, smoke, sparks, fire); }

void LevelsPlayer::DisableParticles() { HideComboEffects(activatedParticle, smoke, sparks, fire); }

}  // namespace plumora
