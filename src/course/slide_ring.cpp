/*
 * Runs a slide ring's own part of the play: the death check each frame, the painting and the reset
 * for its next use. The flag playerEnteredVacuum, set and cleared by the ring's two collision
 * triggers, decides whether the death check applies. The reset relies on the scale that Start
 * saved.
 */
#include "course/slide_ring.h"

#include "course/color_mark.h"
#include "course/course_refs.h"
#include "platform/core/game_object.h"
#include "platform/random/random.h"
#include "platform/render/line_renderer.h"
#include "platform/render/sprite_renderer.h"
#include "run/game_manager.h"
#include "run/player_controller.h"
#include "run/spawn_manager.h"

namespace plumora {

namespace {
// What a revived bird's placement reads: it died at a slide ring.
constexpr int kDiedAtSlideRing = 5;
}  // namespace

void SlideRing::Start() {
  _pl = FindPlayer("No player found!");
  _sm = FindOnManagers<SpawnManager>("No SpawnManager found!");
  _initialScale = transform().LocalScale();
}

void SlideRing::Update() {
  GameManager* gm = GameManager::instance.Get();
  PlayerController* pl = _pl.Get();
  // playerEnteredVacuum has to be tested before the position: a bird inside the tube is past the
  // entry as well and would die there.
  if (gm == nullptr || pl == nullptr || gm->isGameOver() || playerEnteredVacuum) return;
  // Past the entry without being pulled in: the bird went round the ring.
  if (pl->transform().Position().x > transform().Position().x - 3) {
    // Set before GameOver, so that the cause is already in place for whatever GameOver starts.
    gm->diedBecauseOfObstacle = kDiedAtSlideRing;
    gm->GameOver();
  }
}

void SlideRing::ChangeColorState(int state) {
  currentColorState = static_cast<Colors>(state);
  const auto material = GameMaterial(state);
  for (const Ref<SpriteRenderer>* sr :
       {&bottomSpriteRenderer1, &topSpriteRenderer1, &bottomSpriteRenderer2, &topSpriteRenderer2, &tubeRenderer}) {
    if (SpriteRenderer* renderer = sr->Get()) renderer->material = material;
  }
  if (LineRenderer* line = lineRenderer1.Get()) line->material = material;
  if (LineRenderer* line = lineRenderer2.Get()) line->material = material;
  PaintColorMark(mark, state);
}

void SlideRing::SetActiveCoins() {
  for (const Ref<GameObject>& coin : coins) {
    if (GameObject* c = coin.Get()) c->SetActive(true);
  }
}

void SlideRing::SetInitialScale() {
  transform().SetLocalScale(_initialScale);
  transform().SetLocalRotation(0);
  SetActiveCoins();
  // Only the height is drawn anew; x and z are read first and written back unchanged.
  Vec3 position = transform().Position();
  position.y = Random::Range(-2.0f, 2.0f);
  transform().SetPosition(position);
}

}  // namespace plumora
