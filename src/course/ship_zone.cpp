/*
 * Lays out a ship-mode section and switches the bird's ship mode at its two ends. Entering the
 * zone's trigger turns the mode on; the end trigger calls ShipModeEnded, which turns it off and
 * returns the zone to its pool. Each block's children are read by position: first the lanes, then
 * two obstacles. The layout is drawn in Start and again in SetInitialScale.
 */
#include "course/ship_zone.h"

#include "course/course_refs.h"
#include "platform/core/game_object.h"
#include "platform/log/log.h"
#include "platform/physics/collider.h"
#include "platform/random/random.h"
#include "run/player_controller.h"
#include "run/spawn_manager.h"

namespace plumora {

namespace {

/// The lane after `i` or the one after that, by a coin already drawn: with `i` drawn
/// evenly this makes every pair of different lanes equally likely.
int OtherLane(int i, float coin) { return coin >= 0.5f ? (i + 2) % ShipZone::kLanes : (i + 1) % ShipZone::kLanes; }

// Gives null when the block has too few children, and the callers then skip that lane or obstacle.
GameObject* Child(GameObject& block, int index) {
  Transform& t = block.transform();
  return index < t.ChildCount() ? &t.Child(index).gameObject() : nullptr;
}

/// Logs what touched a zone trigger; true when it was the bird.
bool IsBird(const Collider2D& other) {
  const GameObject& object = other.gameObject();
  Log::Info("Ship Collision Tag: ", object.Tag());
  return object.CompareTag("Player");
}

}  // namespace

// Rewards switched off during an earlier use come back whenever the zone is enabled.
void ShipZone::OnEnable() {
  for (const Ref<GameObject>& reward : rewards) {
    if (GameObject* r = reward.Get()) r->SetActive(true);
  }
}

void ShipZone::Start() {
  _initialScale = transform().LocalScale();
  _pl = FindPlayer("No player found!");
  RandomizeShipMode();
}

bool ShipZone::IsPlayerInShipMode() const {
  const PlayerController* pl = _pl.Get();
  return pl != nullptr && pl->IsInShipMode();
}

void ShipZone::ShipModeEnded() {
  if (PlayerController* pl = _pl.Get()) pl->DeactivateShipMode();
  if (SpawnManager* spawner = SpawnManager::instance.Get()) spawner->EnqueueObj(objectID, &gameObject());
}

// Reaches direct children only; anything deeper keeps its own active state.
void ShipZone::ActivateChilds(GameObject& trans, bool active) {
  trans.SetActive(active);
  for (Transform* child : trans.transform().Children()) child->gameObject().SetActive(active);
}

void ShipZone::RandomizeShipMode() {
  for (std::size_t b = 0; b < blocks.size(); ++b) {
    GameObject* block = blocks[b].Get();
    if (block == nullptr) continue;
    RandomizeActiveLines(*block);
    // Blocks from this index on only get their lanes drawn; their obstacles are not touched.
    if (b < kBlocksWithObstacles) RandomizeObstaclesPositions(*block);
  }
  if (GameObject* magnet = powerUpMagnet.Get()) magnet->SetActive(true);
}

void ShipZone::RandomizeActiveLines(GameObject& block) {
  const int i = Random::Range(0, kLanes);
  const float r = Random::Range(0.0f, 1.0f);
  // With i = 2 and r = 0.7, j is (2 + 2) % 3 = 1.
  const int j = OtherLane(i, r);
  if (GameObject* line = Child(block, i)) ActivateChilds(*line, true);
  if (GameObject* line = Child(block, j)) ActivateChilds(*line, true);
  // The lane indices 0, 1 and 2 add up to 3, so subtracting the two chosen ones leaves the third:
  // 3 - 2 - 1 = 0.
  if (GameObject* line = Child(block, kLanes - i - j)) ActivateChilds(*line, false);
}

void ShipZone::RandomizeObstaclesPositions(GameObject& block) {
  GameObject* first = Child(block, kLanes);
  GameObject* second = Child(block, kLanes + 1);
  if (first != nullptr) first->SetActive(true);
  if (second != nullptr) second->SetActive(true);
  const int a = Random::Range(0, kLanes);
  const float r = Random::Range(0.0f, 1.0f);
  // Different from `a`, so the two obstacles never share a lane.
  const int b = OtherLane(a, r);
  // Lane 1 is the middle at height 0; lanes 0 and 2 lie one `lineOffset` below and above it.
  auto laneHeight = [this](int lane) { return lineOffset * static_cast<float>(lane - 1); };
  if (first != nullptr) {
    Vec3 p = first->transform().LocalPosition();
    p.y = laneHeight(a);
    first->transform().SetLocalPosition(p);
  }
  if (second != nullptr) {
    Vec3 p = second->transform().LocalPosition();
    p.y = laneHeight(b);
    second->transform().SetLocalPosition(p);
  }
}

// Draws a new layout as well as restoring the scale and rotation, so a reused zone need not repeat
// its last one.
void ShipZone::SetInitialScale() {
  RandomizeShipMode();
  transform().SetLocalScale(_initialScale);
  transform().SetLocalRotation(0);
}

void ShipZone::OnTriggerEnter2D(Collider2D& other) {
  if (!IsBird(other)) return;
  PlayerController* pl = _pl.Get();
  // A bird already in ship mode is left alone, so touching the trigger again does not activate the
  // mode twice.
  if (pl != nullptr && !pl->IsInShipMode()) pl->ActivateShipMode();
}

void ShipZoneEndTrigger::OnTriggerEnter2D(Collider2D& other) {
  if (!IsBird(other)) return;
  ShipZone* zone = parentShipZone.Get();
  // Outside ship mode the end trigger does nothing, so a repeated contact after the mode has ended
  // does not put the zone in the pool again.
  if (zone != nullptr && zone->IsPlayerInShipMode()) zone->ShipModeEnded();
}

}  // namespace plumora
