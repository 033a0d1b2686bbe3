/*
 * Judges a pass through an easy ring by comparing the sides of its line on which the bird enters
 * and leaves. The entry stores the line and the side, and the exit tests against those stored
 * values, so it needs an entry before it.
 */
#include "course/up_down_trigger_easy.h"

#include <cmath>

#include "course/course_refs.h"
#include "course/ring.h"
#include "platform/core/game_object.h"
#include "platform/physics/collider.h"
#include "platform/log/log.h"
#include "run/game_manager.h"
#include "run/player_controller.h"

namespace plumora {

void UpDownTriggerEasy::Start() {
  _pl = FindPlayer("No player found!");
  _gm = FindOnManagers<GameManager>("No GameManager found!");
  r = gameObject().GetComponentInParent<Ring>();
  if (!r) Log::Error("No Ring found!");
}

float UpDownTriggerEasy::Side(Vec3 p) const { return p.y - (p.x * a + b) >= 0 ? 1.0f : -1.0f; }

// Side gives +1 or -1, so the product is negative only when the two sides differ.
bool UpDownTriggerEasy::CheckOutPosition(Vec3 p) const { return Side(p) * initialSign < 0; }

void UpDownTriggerEasy::OnTriggerEnter2D(Collider2D& other) {
  const Transform& ring = r ? r->transform() : transform();
  const float theta = ring.Rotation() * kDegToRad;
  // The slope is the tangent of the tilt. A ring at (10, 2) tilted by 30 degrees gives a = 0.577
  // and b = -3.77; a bird at (9, 3) is then above the line, side +1.
  a = std::sin(theta) / std::cos(theta);
  b = ring.Position().y - a * ring.Position().x;
  initialSign = Side(other.transform().Position());
}

void UpDownTriggerEasy::OnTriggerExit2D(Collider2D& other) {
  GameManager* gm = _gm.Get();
  Ring* ring = r.Get();
  PlayerController* pl = _pl.Get();
  if (gm == nullptr || ring == nullptr || pl == nullptr || gm->isGameOver()) return;
  if (!other.gameObject().CompareTag("Player") || ring->gotPoint) return;
  if (!CheckOutPosition(other.transform().Position())) return;  // turned back
  if (ring->currentColorState != pl->currentColorState) {
    Ring::KillWithPair(*ring, gm);
    return;
  }
  ring->gotPoint = true;
  if (!ring->touchedBad) gm->ComboPoint();
  gm->UpdateScore();
  pl->move = true;
  ring->muteCollisionRing = true;
}

}  // namespace plumora
