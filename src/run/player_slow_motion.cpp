// The bird's slow motion: a pickup gives one charge and puts a button on the screen; the
// button slows the game to 0.7 for the bought number of real seconds, counting down on
// itself, with a stronger glow over the scene.
#include <string>

#include "common/scene_refs.h"
#include "course/course_refs.h"
#include "course/four_circle.h"
#include "platform/render/post_processing.h"
#include "platform/time/clock.h"
#include "progress/power_up.h"
#include "run/game_manager.h"
#include "run/player_controller.h"
#include "sounds/music.h"

namespace plumora {

namespace {
constexpr float kSlowTimeScale = 0.7f;
/// The glow of slow motion, and the normal look it returns to.
constexpr float kSlowMotionBloom = 5;
constexpr float kNormalBloom = 1;

std::string Seconds(float value) { return std::to_string(static_cast<int>(value)); }
}  // namespace

float PlayerController::SlowMotionSeconds() { return PowerUpRecord(EPowerUps::SlowMotionTime).CurrentValue(); }

void PlayerController::SetSlowMotionPowerUpValue(bool value) {
  if (value) {
    SetText(SlowMotionCounter, Seconds(SlowMotionSeconds()));
    SetActive(SlowMotionButton, true);
  }
  hasSlowMotion = value;
}

bool PlayerController::GetSlowMotionPowerUpValue() const { return hasSlowMotion; }

void PlayerController::EnableSlowMotionPowerUp() {
  if (pressSlowMotionOnce) return;
  Time::SetTimeScale(kSlowTimeScale);
  if (Music* music = Music::instance.Get()) music->PlaySlowMotion(Position());
  StartRoutine(CountDownSlowMotionPowerUp(SlowMotionSeconds()));
  if (postProcessingProfiler) postProcessingProfiler->bloomIntensity = kSlowMotionBloom;
  pressSlowMotionOnce = true;
}

Routine PlayerController::CountDownSlowMotionPowerUp(float time) {
  const float pv = SlowMotionSeconds();
  // Real time: slow motion lasts its seconds whatever the scale, pauses included.
  for (float elapsed = 0; elapsed < time;) {
    elapsed += Time::UnscaledDeltaTime();
    SetText(SlowMotionCounter, Seconds(pv - static_cast<float>(static_cast<int>(elapsed))));
    co_await NextFrame{};
  }
  DisableSlowMotionPowerUp();
}

void PlayerController::DisableSlowMotionPowerUp() {
  hasSlowMotion = false;
  FourCircle::powerUpIsInScene = false;
  pressSlowMotionOnce = false;
  SetActive(SlowMotionButton, false);
  SetText(SlowMotionCounter, Seconds(SlowMotionSeconds()));
  // Slow motion may end while play stands still (the pause menu, the revive offer, the
  // game-over panel): the game's own time scale stays then, and whoever resumes play sets 1.
  const GameManager* gm = _gm.Get();
  if (gm == nullptr || !gm->gamePaused) Time::SetTimeScale(1);
  if (postProcessingProfiler) postProcessingProfiler->bloomIntensity = kNormalBloom;
}

}  // namespace plumora
