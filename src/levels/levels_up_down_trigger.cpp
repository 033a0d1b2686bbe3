/*
 * Judges a bird's pass through a ring from the order in which it meets the two triggers. The upper
 * trigger sets `gotInWithDown` on the shared Levels_Ring; the lower one checks it on entry and
 * decides the result on exit. A good pass leaves `gotPoint` set for the ring's own Update to
 * finish, while a failed one goes through FailAt.
 */
#include "levels/levels_up_down_trigger.h"

#include "course/course_refs.h"
#include "levels/levels_color_manager.h"
#include "levels/levels_game_manager.h"
#include "levels/levels_player.h"
#include "levels/levels_ring.h"
#include "platform/core/engine.h"
#include "platform/log/log.h"
#include "platform/physics/collider.h"

namespace plumora {

namespace {
/// The attempt fails at `ring`: the revive will stand the bird before it, which finds it
/// ready for another pass.
void FailAt(Levels_Ring& ring, Levels_GameManager* gm) {
  // The reset comes before the null check, so the ring is cleared even without a manager.
  ring.ResetRing();
  if (gm == nullptr) return;
  // Set before GameOver, so the respawn place is already known when the attempt ends.
  gm->reviveRespawnPosition = &ring.gameObject();
  gm->GameOver();
}
}  // namespace

void Levels_UpDownTrigger::Start() {
  if (GameObject* bird = FindWithTag("Player")) _plLevels = bird->GetComponent<LevelsPlayer>();
  if (!_plLevels) Log::Error("No player found!");
  _gmLevels = FindOnManagers<Levels_GameManager>("No GameManager found!");
  downTrigger = gameObject().CompareTag("DownTrigger");
  r = gameObject().GetComponentInParent<Levels_Ring>();
  if (!r) Log::Error("No Ring found!");
}

void Levels_UpDownTrigger::OnTriggerEnter2D(Collider2D& other) {
  r = gameObject().GetComponentInParent<Levels_Ring>();
  if (!r) Log::Error("No Ring found!");
  Levels_Ring* ring = r.Get();
  if (!other.gameObject().CompareTag("Player") || ring == nullptr) return;
  if (!downTrigger) {
    // A ring that has scored is not armed again while it lingers.
    if (!ring->gotPoint) ring->gotInWithDown = true;
    return;
  }
  // Reaching the lower trigger first means the bird came up from below.
  if (!ring->gotInWithDown) FailAt(*ring, _gmLevels.Get());
}

void Levels_UpDownTrigger::OnTriggerExit2D(Collider2D& other) {
  if (!downTrigger || !other.gameObject().CompareTag("Player")) return;
  Levels_Ring* ring = r.Get();
  LevelsPlayer* bird = _plLevels.Get();
  Levels_GameManager* gm = _gmLevels.Get();
  // `gotPoint` stops a second exit from scoring twice, and `gotInWithDown` is false here after a
  // failed entry, so that exit is ignored.
  if (ring == nullptr || bird == nullptr || gm == nullptr || ring->gotPoint || !ring->gotInWithDown) return;
  if (ring->currentColorState != bird->currentColorState) {
    FailAt(*ring, gm);
    return;
  }
  // Provisional: FailAt takes it back through ResetRing if the target proves out of reach below.
  ring->gotPoint = true;
  if (!ring->touchedBad) {
    gm->ComboPoint();
    gotACombo = true;
  }
  const Levels_ColorManager* walk = Levels_ColorManager::instance.Get();
  // With a target of 10, a possible 10 still passes and 9 does not; without a colour manager, the
  // target counts as reachable.
  const bool reachable = walk == nullptr || walk->ComputeMaxPossibleScoreWithoutComboNow() >= walk->scoreToAchieve;
  if (reachable || gotACombo) {
    gm->UpdateScore();
    bird->move = true;
    return;
  }
  bird->move = true;
  // Only a pass that touched the rim gets here, as a clean one has just set `gotACombo`.
  gm->ResetCombo();
  FailAt(*ring, gm);
}

}  // namespace plumora
