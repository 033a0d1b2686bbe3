/*
 * Takes the borders from idle to armed to closed and back, with checkBorders and bordersActive
 * holding the state. CheckForBorders arms them, the bird's entry into the trigger closes them
 * through ActivateBorders, and enough counted flaps lead to DeactivateBorders. A BlockBorderBar
 * passes its collisions to BarTouched, which ends the run if the bird was the one touching.
 */
#include "course/block_borders.h"

#include <string>

#include "common/physics_layers.h"
#include "common/scene_refs.h"
#include "course/course_refs.h"
#include "platform/anim/animator.h"
#include "platform/core/game_object.h"
#include "platform/log/log.h"
#include "platform/physics/collider.h"
#include "platform/physics/collision2d.h"
#include "progress/power_up.h"
#include "run/game_manager.h"
#include "run/player_controller.h"
#include "sounds/music.h"

namespace plumora {

void BlockBorders::Start() {
  _pl = FindPlayer("No player found!");
  info = PowerUpRecord(EPowerUps::BlockBorderFlaps);
  // The cast drops the fraction: a value of 3.7 asks for 3 flaps.
  numOfNeededFlaps = static_cast<int>(info.CurrentValue());
  ShowCounter(numOfNeededFlaps);
}

void BlockBorders::CheckForBorders() {
  if (info.currentLevel == info.maxLevel) return;
  Log::Info("Check for Borders");
  checkBorders = true;
  SetActive(warningSignObject, true);
}

void BlockBorders::OnTriggerEnter2D(Collider2D& other) {
  Log::Info("BLOCK BORDERS - TRIGGER ENTERED!");
  // Entering the region while the borders are not armed changes nothing, so ordinary passes
  // through the middle are harmless.
  if (!other.gameObject().CompareTag("Player") || !checkBorders) return;
  ActivateBorders();
  checkBorders = false;
}

void BlockBorders::ActivateBorders() {
  // The layer changes in the same call that starts the animation, so contact does not wait for the
  // bars to finish moving.
  SetBarsLayer(kClosedBorderLayer);
  if (Animator* animator = bordersAnimator.Get()) animator->SetTrigger("IN_Block");
  bordersActive = true;
}

void BlockBorders::BarTouched(GameObject& other) {
  if (!other.CompareTag("Player")) return;
  if (GameManager* gm = GameManager::instance.Get()) gm->GameOver();
}

void BlockBorders::DeactivateBordersBasedOnFlaps() {
  Log::Info(Log::Format("Number of flaps needed: {0}", numOfNeededFlaps));
  ++numOfFlaps;
  // With 3 flaps needed the counter shows 2, 1 and 0; the third flap then opens the borders, which
  // puts it back to 3.
  ShowCounter(numOfNeededFlaps - numOfFlaps);
  if (numOfFlaps >= numOfNeededFlaps) {
    DeactivateBorders();
    numOfFlaps = 0;
  }
}

void BlockBorders::DeactivateBorders() {
  // Borders that are armed but not closed have no closing to undo, so only closed ones play the
  // opening animation; the rest of the reset runs either way.
  if (bordersActive) {
    if (Animator* animator = bordersAnimator.Get()) animator->SetTrigger("OUT_Block");
  }
  checkBorders = false;
  bordersActive = false;
  SetActive(warningSignObject, false);
  ShowCounter(numOfNeededFlaps);
  SetBarsLayer(kPassedLayer);
}

void BlockBorders::PlaySoundEffect_IN() {
  if (Music* music = Music::instance.Get()) PlayAtBird(music->blockinBars_IN);
}

void BlockBorders::PlaySoundEffect_OUT() {
  if (Music* music = Music::instance.Get()) PlayAtBird(music->blockinBars_OUT);
}

void BlockBorders::PlayAtBird(const AudioClip* clip) {
  // Without a bird the bars are heard where they are.
  const PlayerController* pl = _pl.Get();
  const Vec3 at = pl != nullptr ? pl->transform().Position() : transform().Position();
  if (Music* music = Music::instance.Get()) music->PlayGenericSound(clip, at);
}

void BlockBorders::ShowCounter(int flaps) { SetText(counterText, std::to_string(flaps) + " flaps"); }

void BlockBorders::SetBarsLayer(int layer) {
  if (GameObject* bar = blockUp.Get()) bar->SetLayer(layer);
  if (GameObject* bar = blockDown.Get()) bar->SetLayer(layer);
}

void BlockBorderBar::OnCollisionEnter2D(Collision2D& collision) {
  if (BlockBorders* borders = owner.Get()) borders->BarTouched(collision.gameObject());
}

}  // namespace plumora
