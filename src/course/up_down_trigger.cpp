/*
 * Judges a pass through a hard ring by the order in which its two triggers are touched. The upper
 * trigger leaves gotInWithDown on the shared Ring; the lower one reads it, on entry to kill a bird
 * that came without it and on exit to score one that has it. The ring's gotPoint flag keeps a ring
 * from paying twice.
 */
#include "course/up_down_trigger.h"

#include "course/course_refs.h"
#include "course/ring.h"
#include "platform/core/game_object.h"
#include "platform/physics/collider.h"
#include "platform/log/log.h"
#include "run/game_manager.h"
#include "run/player_controller.h"

namespace plumora {

void UpDownTrigger::Start() {
  _pl = FindPlayer("No player found!");
  _gm = FindOnManagers<GameManager>("No GameManager found!");
  downTrigger = gameObject().CompareTag("DownTrigger");
  r = gameObject().GetComponentInParent<Ring>();
  if (!r) Log::Error("No Ring found!");
}

bool UpDownTrigger::RunIsOver() const {
  const GameManager* gm = _gm.Get();
  return gm == nullptr || gm->isGameOver();
}

void UpDownTrigger::OnTriggerEnter2D(Collider2D& other) {
  if (RunIsOver()) return;
  r = gameObject().GetComponentInParent<Ring>();
  if (!r) Log::Error("No Ring found!");
  if (!other.gameObject().CompareTag("Player") || !r) return;
  if (!downTrigger) {
    if (!r->gotPoint) r->gotInWithDown = true;
    return;
  }
  // Reaching the lower trigger first means the bird came up from below.
  if (!r->gotInWithDown) Ring::KillWithPair(*r, _gm.Get());
}

void UpDownTrigger::OnTriggerExit2D(Collider2D& other) {
  if (!downTrigger || !other.gameObject().CompareTag("Player") || RunIsOver()) return;
  Ring* ring = r.Get();
  PlayerController* pl = _pl.Get();
  // A bird killed on entry from below has no gotInWithDown, so its exit ends here and is not
  // judged a second time.
  if (ring == nullptr || pl == nullptr || ring->gotPoint || !ring->gotInWithDown) return;
  if (ring->currentColorState != pl->currentColorState) {
    Ring::KillWithPair(*ring, _gm.Get());
    return;
  }
  ring->gotPoint = true;
  // Not null here, since RunIsOver also answers true when there is no manager.
  GameManager* gm = _gm.Get();
  if (!ring->touchedBad) gm->ComboPoint();
  gm->UpdateScore();
  pl->move = true;
}

}  // namespace plumora
