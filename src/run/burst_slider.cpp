/*
 * Charges a gauge over time and hands the bird its burst when the charge is complete. Update
 * counts time only while the bird's burstActive is false, and sets that flag itself at the end of
 * a charge. ResetFill empties the gauge but leaves the flag alone, so charging starts again only
 * once the flag is false.
 */
#include "run/burst_slider.h"

#include <algorithm>

#include "course/course_refs.h"
#include "platform/anim/animator.h"
#include "platform/time/clock.h"
#include "platform/ui/image.h"
#include "progress/power_up.h"
#include "progress/power_ups_manager.h"
#include "run/player_controller.h"
#include "sounds/music.h"

namespace plumora {

namespace {

/// The gauge's picture shows the bought recharge level: entry 3 of the power-up pictures.
void ShowLevelPicture(Image& gauge, const PowerUp& recharge) {
  const PowerUpsManager* powerUps = PowerUpsManager::RegisteredInstance();
  if (powerUps == nullptr) return;  // the scene's own picture stays
  const SpriteAsset* picture = powerUps->Picture(static_cast<int>(EPowerUps::BurstRecharge), recharge.currentLevel);
  // An empty path means no picture, so the gauge keeps the one it has.
  if (picture != nullptr && !picture->empty()) gauge.SetSprite(*picture);
}

}  // namespace

void BurstSlider::Start() {
  currentTime = 0;
  SetFill(0);
  const PowerUp& recharge = PowerUpRecord(EPowerUps::BurstRecharge);
  chargeTime = recharge.CurrentValue();
  if (Image* gauge = burstSlider.Get()) ShowLevelPicture(*gauge, recharge);
}

void BurstSlider::Update() {
  PlayerController* pl = _pl.Get();
  if (pl == nullptr || pl->burstActive) return;
  currentTime += Time::DeltaTime();
  // A charge time of zero or less shows a full gauge instead of dividing by it; 2 s of an 8 s
  // charge shows 0.25.
  SetFill(chargeTime > 0 ? std::clamp(currentTime / chargeTime, 0.0f, 1.0f) : 1.0f);
  if (chargeTime <= currentTime) {
    // Also makes the next Update return early, so "BurstFull" fires once per charge.
    pl->burstActive = true;
    if (Animator* animator = burstAnimatorFilled.Get()) animator->SetTrigger("BurstFull");
  }
}

void BurstSlider::ResetFill() {
  SetFill(0);
  currentTime = 0;
  if (Animator* animator = burstAnimatorFilled.Get()) animator->SetTrigger("BurstEmpty");
}

void BurstSlider::PlayChargeFilledSoundEffect() {
  Music* music = Music::instance.Get();
  const PlayerController* pl = _pl.Get();
  if (music != nullptr && pl != nullptr) music->PlayGenericSound(music->burstChargeFilled, pl->transform().Position());
}

void BurstSlider::SetFill(float amount) {
  if (Image* gauge = burstSlider.Get()) gauge->fillAmount = amount;
}

}  // namespace plumora
