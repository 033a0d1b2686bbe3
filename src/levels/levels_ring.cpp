/*
 * Runs one ring of a level from gliding through scoring or being missed to its removal. The lower
 * trigger of the ring sets `gotPoint`, and the next Update sees it and starts the finish through
 * EndPoint, which schedules DestroyRing. Until then Update also compares the bird's x with the
 * ring's to catch a bird that flew past. Rim collisions are recorded in `touchedBad`, which the
 * trigger reads when the pass ends, so the flags are the link between the two classes.
 */
#include "levels/levels_ring.h"

#include "common/physics_layers.h"
#include "common/play_behaviours.h"
#include "course/color_mark.h"
#include "course/course_refs.h"
#include "levels/levels_game_manager.h"
#include "levels/levels_player.h"
#include "platform/core/engine.h"
#include "platform/log/log.h"
#include "platform/physics/collision2d.h"
#include "platform/render/line_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_renderer.h"
#include "platform/time/clock.h"

#include <cmath>

namespace plumora {

namespace {
/// A scored ring lingers this long, growing, before it goes with its brother.
constexpr float kDestroyDelay = 0.2f;
/// Where behind a ring a bird that passed neither ring of it has missed it.
constexpr float kMissFrom = 1;
// The window ends here, so a ring lying further behind the bird no longer fails the attempt.
constexpr float kMissTo = 2;
/// A ring this close to mid height may glide.
constexpr float kMoveBand = 2;
}  // namespace

void Levels_Ring::OnCreate() {
  if (GameObject* bird = FindWithTag("Player")) _plLevels = bird->GetComponent<LevelsPlayer>();
  if (!_plLevels) Log::Error("No player found!");
  _gmLevels = FindOnManagers<Levels_GameManager>("No GameManager found!");
  lineRenderer = gameObject().GetComponent<LineRenderer>();
  if (!lineRenderer) Log::Error("No LineRenderer found!");
  _initialScale = transform().LocalScale();
}

void Levels_Ring::Update() {
  Levels_GameManager* gm = _gmLevels.Get();
  const LevelsPlayer* bird = _plLevels.Get();
  if (gm != nullptr && bird != nullptr) {
    const float bx = bird->transform().Position().x;
    const float rx = transform().Position().x;
    const Levels_Ring* brother = brotherRing.Get();
    // One scored ring of a pair is enough, since the bird can fly past the brother without having
    // failed.
    const bool pairScored = gotPoint || (brother != nullptr && brother->gotPoint);
    // Both bounds are exclusive: with the ring at x 10, the attempt fails while the bird is
    // between 11 and 12.
    if (bx > rx + kMissFrom && bx < rx + kMissTo && !pairScored) {
      // Forgets a rim touch of the failed attempt, which would otherwise cost the next pass its
      // combo.
      touchedBad = false;
      gm->reviveRespawnPosition = &gameObject();
      gm->GameOver();
    }
  }
  if (movesOnAxis) MovingRing();
  // `gotPoint` stays true until the ring goes, so `muteRing` is what keeps EndPoint to a single
  // run.
  if (gotPoint && !muteRing) {
    muteRing = true;
    EndPoint();
  }
  // Adds one unit of scale a second on each axis, about 0.2 in the time the ring lingers.
  if (scaleRingBeforeDie) transform().SetLocalScale(transform().LocalScale() + Vec3{1, 1, 1} * Time::DeltaTime());
}

void Levels_Ring::MovingRing() {
  // A `moveDuration` of 0 fails this test at once, so the division below is not reached with it.
  if (moveJourney < moveDuration) {
    moveJourney += Time::DeltaTime();
    // The last step of a leg can overshoot: 2.01 s of 2 would give 1.005, and the clamp holds the
    // ring on `endPoint`. Halfway, 1 s of 2 gives 0.5.
    const float t = Clamp(moveJourney / moveDuration, 0, 1);
    const Vec2 at = startPoint + (endPoint - startPoint) * t;
    transform().SetPosition({at.x, at.y, 0});
  } else {
    moveJourney = 0;
    // The next leg runs the same path backwards; this frame only turns round and does not move the
    // ring.
    std::swap(startPoint, endPoint);
  }
}

void Levels_Ring::OnCollisionEnter2D(Collision2D& collision) {
  if (!collision.gameObject().CompareTag("Player")) return;
  // The lower trigger sets `move` back to true once a pass in the right colour ends.
  if (LevelsPlayer* bird = _plLevels.Get()) bird->move = false;
  touchedBad = true;
  if (Levels_GameManager* gm = _gmLevels.Get()) gm->ResetCombo();
}

void Levels_Ring::EndPoint() {
  PlayScoreEffects(particleEffects, touchedBad);
  Log::Info("Changing State");
  if (LevelsPlayer* bird = _plLevels.Get()) bird->ChangeState();
  scaleRingBeforeDie = true;
  // The ring still exists for the rest of the delay, so it changes layer together with its child
  // triggers and colliders.
  SetLayerWithChildren(gameObject(), kPassedLayer);
  Invoke<&Levels_Ring::DestroyRing>(kDestroyDelay);
}

void Levels_Ring::DestroyRing() {
  Engine& engine = gameObject().GetEngine();
  // Whichever ring scored removes both, so the brother goes without having been passed itself.
  if (Levels_Ring* brother = brotherRing.Get()) engine.Destroy(&brother->gameObject());
  engine.Destroy(&gameObject());
}

void Levels_Ring::ChangeColorState(int state) {
  // The lower trigger compares this value with the bird's colour, so it has to change together
  // with the materials.
  currentColorState = static_cast<Colors>(state);
  const auto material = GameMaterial(state);
  if (SpriteRenderer* bottom = bottomSpriteRenderer.Get()) bottom->material = material;
  if (SpriteRenderer* top = topSpriteRenderer.Get()) top->material = material;
  PaintColorMark(mark, state, MarkBackdrop::Sky);
}

// Clears the flags only: position, scale and `moveJourney` stay as they are, so a gliding ring
// stops where it was.
void Levels_Ring::ResetRing() {
  movesOnAxis = false;
  muteRing = false;
  gotPoint = false;
  gotInWithDown = false;
  touchedBad = false;
  scaleRingBeforeDie = false;
}

// Both limits count, so rings at y -2 and 2 are candidates too.
bool Levels_Ring::IsCandidateToMove() const { return std::fabs(transform().Position().y) <= kMoveBand; }

}  // namespace plumora
