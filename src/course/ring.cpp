/*
 * Runs a ring from the bird's approach to a score or a death. Collisions and scoring only leave
 * flags behind; Update reads them each frame and either kills through KillWithPair or finishes
 * once through EndPoint. The two rings of a pair read each other's `gotPoint`, so a score in one
 * spares the bird in both. ResetDefaultRing clears these flags.
 */
#include "course/ring.h"

#include "common/physics_layers.h"
#include "common/play_behaviours.h"
#include "course/color_mark.h"
#include "course/course_refs.h"
#include "platform/core/game_object.h"
#include "platform/log/log.h"
#include "platform/physics/collision2d.h"
#include "platform/render/line_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_renderer.h"
#include "platform/time/clock.h"
#include "run/game_manager.h"
#include "run/player_controller.h"
#include "run/spawn_manager.h"
#include "sounds/music.h"

namespace plumora {

void Ring::OnCreate() {
  _pl = FindPlayer("No player found!");
  _sm = FindOnManagers<SpawnManager>("No SpawnManager found!");
  _gm = FindOnManagers<GameManager>("No GameManager found!");
  lineRenderer = gameObject().GetComponent<LineRenderer>();
  if (!lineRenderer) Log::Error("No LineRenderer found!");
  _initialScale = transform().LocalScale();
  // A pair paints only the ring that takes the bird's colour; the other keeps its own,
  // which a fresh ring must already show.
  ChangeColorState(static_cast<int>(currentColorState));
}

void Ring::Update() {
  GameManager* gm = _gm.Get();
  PlayerController* pl = _pl.Get();
  if (gm == nullptr || pl == nullptr || gm->isGameOver()) return;
  const float bx = pl->transform().Position().x;
  const float rx = transform().Position().x;
  Ring* brother = brotherRing.Get();
  const bool pairScored = gotPoint || (brother != nullptr && brother->gotPoint);
  // For a ring at x = 10, an unscored pair kills while the bird is between 13 and 14.
  if (bx > rx + 3 && bx < rx + 4 && !pairScored) {
    KillWithPair(*this, gm);
    // The reset has just cleared the flags that the checks below read, so this frame must stop
    // here.
    return;
  }
  // For a ring at x = 10, a bird that touched the rim dies once it is below 7.
  if (playerTouchedCheckBackBound && bx < rx - 3) {
    KillWithPair(*this, gm);
    return;
  }
  // `gotPoint` has to stay set for the pair check above, so a second flag keeps the finish from
  // repeating every frame.
  if (gotPoint && !callEndPointOnce) {
    callEndPointOnce = true;
    EndPoint();
  }
  if (scaleRingBeforeDie) transform().SetLocalScale(transform().LocalScale() + Vec3{1, 1, 1} * Time::DeltaTime());
}

void Ring::OnCollisionEnter2D(Collision2D& collision) {
  // A muted ring returns before anything changes, so the contact costs neither forward flight nor
  // combo.
  if (!collision.gameObject().CompareTag("Player") || muteCollisionRing) return;
  PlayerController* pl = _pl.Get();
  if (pl != nullptr) {
    pl->move = false;
    pl->lastTouchedRing = this;
  }
  playerTouchedCheckBackBound = true;
  Music* music = Music::instance.Get();
  if (music != nullptr && pl != nullptr) music->PlayGenericSound(music->HitEdgeRing_Sfx, pl->transform().Position());
  // Kept until EndPoint, which passes it on when it plays the score effects.
  touchedBad = true;
  if (GameManager* gm = _gm.Get()) gm->ResetCombo();
}

void Ring::EndPoint() {
  PlayScoreEffects(particleEffects, touchedBad);
  if (PlayerController* pl = _pl.Get()) pl->ChangeState();
  scaleRingBeforeDie = true;
  SetLayerWithChildren(gameObject(), kPassedLayer);
  // Update grows the ring by one unit of scale per second, so the delay adds about 0.3 to each
  // axis before the ring is recycled.
  if (SpawnManager* sm = _sm.Get()) StartRoutine(sm->EnqueueAfterTime(objectID, &gameObject(), 0.3f));
}

void Ring::ChangeColorState(int state) {
  currentColorState = static_cast<Colors>(state);
  const auto material = GameMaterial(state);
  if (SpriteRenderer* bottom = bottomSpriteRenderer.Get()) bottom->material = material;
  if (SpriteRenderer* top = topSpriteRenderer.Get()) top->material = material;
  PaintColorMark(mark, state, MarkBackdrop::Sky);
}

void Ring::ChangeRingSize(float width) {
  Vec3 scale = transform().LocalScale();
  scale.x = width;
  transform().SetLocalScale(scale);
}

// Accepts null so that callers can pass a missing brother. Colour, size and the link to the
// brother are left as they are.
void Ring::ResetDefaultRing(Ring* r) {
  if (r == nullptr) return;
  r->playerTouchedCheckBackBound = false;
  r->muteCollisionRing = false;
  r->callEndPointOnce = false;
  r->gotPoint = false;
  r->gotInWithDown = false;
  r->touchedBad = false;
  r->scaleRingBeforeDie = false;
  if (GameObject* up = r->upArrows.Get()) up->SetActive(false);
  if (GameObject* down = r->downArrows.Get()) down->SetActive(false);
  if (LineRenderer* line = r->lineRenderer.Get()) line->SetEnabled(false);
}

void Ring::KillWithPair(Ring& r, GameManager* gm) {
  ResetDefaultRing(&r);
  ResetDefaultRing(r.brotherRing.Get());
  if (gm != nullptr) gm->GameOver();
}

void Ring::SetInitialScale() {
  transform().SetLocalScale(_initialScale);
  transform().SetLocalRotation(0);
}

}  // namespace plumora
