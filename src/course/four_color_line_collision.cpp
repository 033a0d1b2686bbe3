/*
 * Splits the judgement of one wall part over two trigger events. Entering a part of another colour
 * ends the run, while leaving a matching one scores, recolours the bird and returns the wall to
 * its pool. Both compare the bird with the colour last set by ChangeState.
 */
#include "course/four_color_line_collision.h"

#include "course/color_mark.h"
#include "course/course_refs.h"
#include "course/four_color_line.h"
#include "platform/core/game_object.h"
#include "platform/physics/collider.h"
#include "platform/log/log.h"
#include "run/game_manager.h"
#include "run/player_controller.h"
#include "run/spawn_manager.h"

namespace plumora {

void FourColorLineCollision::Start() {
  _pl = FindPlayer("No player found!");
  _sm = FindOnManagers<SpawnManager>("No SpawnManager found!");
}

void FourColorLineCollision::ChangeState(int i) {
  currentColorState = static_cast<Colors>(i);
  PaintColorMark(mark, i);
}

void FourColorLineCollision::OnTriggerEnter2D(Collider2D& other) {
  GameManager* gm = GameManager::instance.Get();
  PlayerController* pl = _pl.Get();
  if (gm == nullptr || gm->gameOver || pl == nullptr || !other.gameObject().CompareTag("Player")) return;
  if (pl->currentColorState != currentColorState) gm->GameOver();
}

void FourColorLineCollision::OnTriggerExit2D(Collider2D& other) {
  GameManager* gm = GameManager::instance.Get();
  PlayerController* pl = _pl.Get();
  if (gm == nullptr || gm->gameOver || pl == nullptr || !other.gameObject().CompareTag("Player")) return;
  // Leaving a part of another colour earns nothing; the entry handler is what punishes it.
  if (pl->currentColorState != currentColorState) return;
  gm->UpdateScore();
  pl->ChangeState();
  const Transform* parent = transform().Parent();
  FourColorLine* wall = parent != nullptr ? parent->gameObject().GetComponent<FourColorLine>() : nullptr;
  // The score and the new colour are already given here, so a part without a wall still pays and
  // only the return to the pool is skipped.
  if (wall == nullptr) {
    Log::Info("No FourColorLine found");
    return;
  }
  if (SpawnManager* sm = _sm.Get()) sm->EnqueueObj(wall->objectID, &wall->gameObject());
}

}  // namespace plumora
