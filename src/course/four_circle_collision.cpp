/*
 * Judges the bird's entry into one element. A wrong colour ends the run; a match scores, recolours
 * the bird and starts the routine that returns the whole circle to its pool. Until ChangeState is
 * called, the element counts as Pink.
 */
#include "course/four_circle_collision.h"

#include "common/physics_layers.h"
#include "course/color_mark.h"
#include "course/course_refs.h"
#include "course/four_circle.h"
#include "platform/core/game_object.h"
#include "platform/physics/collider.h"
#include "platform/render/particle_system.h"
#include "run/game_manager.h"
#include "run/player_controller.h"
#include "run/spawn_manager.h"

namespace plumora {

void FourCircleCollision::Start() {
  _pl = FindPlayer("No player found!");
  _sm = FindOnManagers<SpawnManager>("No SpawnManager found!");
}

void FourCircleCollision::ChangeState(int i) {
  currentColorState = static_cast<Colors>(i);
  PaintColorMark(mark, i);
}

void FourCircleCollision::OnTriggerEnter2D(Collider2D& other) {
  GameManager* gm = GameManager::instance.Get();
  PlayerController* pl = _pl.Get();
  if (gm == nullptr || gm->gameOver || pl == nullptr || !other.gameObject().CompareTag("Player")) return;
  // Must come before pl->ChangeState(), which replaces the very colour compared here.
  if (pl->currentColorState != currentColorState) {
    gm->GameOver();
    return;
  }
  gm->UpdateScore();
  pl->ChangeState();
  if (transform().ChildCount() > 0) {
    GameObject& effect = transform().Child(0).gameObject();
    // The effect object is activated before Play so that it can rest inactive between uses.
    effect.SetActive(true);
    if (auto* ps = effect.GetComponent<ParticleSystem>(); ps != nullptr && !ps->IsPlaying()) ps->Play();
  }
  const Transform* parent = transform().Parent();
  if (FourCircle* circle = parent != nullptr ? parent->gameObject().GetComponent<FourCircle>() : nullptr) {
    StartRoutine(CallWithDelay(&circle->gameObject(), circle->objectID, 0.3f));
  }
}

Routine FourCircleCollision::CallWithDelay(Ref<GameObject> go, int id, float delayTime) {
  // Done before the wait, so the element already stops touching the bird during the delay, not
  // only once the circle is pooled.
  SetLayerWithChildren(gameObject(), kPassedLayer);
  co_await WaitSeconds{delayTime};
  if (SpawnManager* sm = _sm.Get()) sm->EnqueueObj(id, go.Get());
}

}  // namespace plumora
