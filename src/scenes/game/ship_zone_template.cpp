// The ship zone (pool 11), laid out along x from the zone's own position: the entry trigger,
// the magnet pickup, four blocks of three lanes, the combo prizes and the end trigger.
// A block's children 0 to 2 are its lanes' lasers: a dim guide along the lane and the gate
// that closes it at the block's end. Children 3 and 4 of the first three blocks are mines,
// which the zone puts into lanes; child 5 (3 in the last block) holds the coins.
#include <string>

#include "course/collision_black_line.h"
#include "course/deadly_rocks.h"
#include "course/planet_rotation.h"
#include "course/ship_zone.h"
#include "platform/core/engine.h"
#include "platform/physics/shape_colliders.h"
#include "platform/render/sprite_renderer.h"
#include "scenes/game/coin_group_pieces.h"
#include "scenes/game/coin_templates.h"
#include "scenes/play/pieces.h"
#include "scenes/game/game_tuning.h"
#include "scenes/game/power_up_templates.h"

namespace plumora::game_scene {

using namespace play_scene;

using namespace game_tuning;

namespace {

constexpr const char* kLaser = "art/course/lane_line.svg";
constexpr int kBlocks = 4;

float LaneY(int lane) { return kShipLaneOffset * static_cast<float>(lane - 1); }

/// Lane `lane`'s laser: the guide along the lane and the gate across it. The outer lanes'
/// gates reach past the view's edge, so a closed lane has no way round.
void AddLaneLaser(GameObject& block, int lane) {
  GameObject& laser = AddChild(block, "Lane " + std::to_string(lane));
  GameObject& guide = AddChild(laser, "Guide", {kShipGateX / 2, LaneY(lane), 0});
  AddPicture(guide, kLaser, {kShipGateX, kShipGuideHeight}, kCourseBackSorting)->color = Color{1, 1, 1, kShipGuideAlpha};

  const float half = kShipLaneOffset / 2;
  const float low = lane == 0 ? -kShipGateReach : LaneY(lane) - half;
  const float high = lane == ShipZone::kLanes - 1 ? kShipGateReach : LaneY(lane) + half;
  // The beam art runs along x: turned upright, its length is the gate's height.
  GameObject& gate = AddChild(laser, "Gate", {kShipGateX, (low + high) / 2, 0}, 90);
  AddPicture(gate, kLaser, {high - low, kShipGateWidth}, kCourseFrontSorting);
  gate.AddComponent<BoxCollider2D>(Vec2{high - low, kShipGateHitWidth});
  gate.AddComponent<CollisionBlackLine>();
}

void AddMine(GameObject& block, float x) {
  GameObject& mine = AddChild(block, "Mine", {x, 0, 0});
  AddPicture(mine, "art/course/space_mine.svg", {kShipMineSize, kShipMineSize}, kCourseBackSorting);
  mine.AddComponent<CircleCollider2D>(kShipMineRadius, ColliderDef{.isTrigger = true});
  mine.AddComponent<DeadlyRocks>();
  mine.AddComponent<PlanetRotation>()->rotSpeed = x < kShipGateX / 2 ? kShipMineSpin : -kShipMineSpin;
}

GameObject& AddCoins(GameObject& block) {
  GameObject& coins = AddChild(block, "Coins");
  for (int lane = 0; lane < ShipZone::kLanes; ++lane) {
    for (int i = 0; i < kShipCoinsPerLane; ++i) {
      AddCoin(coins, {kShipCoinX + kCoinSpacing * static_cast<float>(i), LaneY(lane), 0});
    }
  }
  return coins;
}

void AddTrigger(GameObject& object, float x) {
  object.AddComponent<BoxCollider2D>(Vec2{0.5f, kShipTriggerHeight}, ColliderDef{.isTrigger = true, .offset = {x, 0}});
}

void BuildShipZone(GameObject& root) {
  auto* zone = root.AddComponent<ShipZone>();
  zone->lineOffset = kShipLaneOffset;
  // The entry trigger is the zone's own, so that the zone hears the bird arrive.
  AddTrigger(root, kShipEntryX);
  zone->powerUpMagnet = &AddMagnetPickup(root, {kShipMagnetX, 0, 0});

  for (int b = 0; b < kBlocks; ++b) {
    GameObject& block = AddChild(root, "Block " + std::to_string(b),
                                 {kShipFirstBlockX + kShipBlockLength * static_cast<float>(b), 0, 0});
    for (int lane = 0; lane < ShipZone::kLanes; ++lane) AddLaneLaser(block, lane);
    if (b < ShipZone::kBlocksWithObstacles) {
      AddMine(block, kShipMineX1);
      AddMine(block, kShipMineX2);
    }
    zone->rewards.push_back(&AddCoins(block));
    zone->blocks.push_back(&block);
  }
  for (int lane = 0; lane < ShipZone::kLanes; ++lane) {
    zone->rewards.push_back(&AddComboPickup(root, {kShipPrizeX, LaneY(lane), 0}));
  }

  GameObject& end = AddChild(root, "End", {kShipEndX, 0, 0});
  AddTrigger(end, 0);
  end.AddComponent<ShipZoneEndTrigger>()->parentShipZone = zone;
}

}  // namespace

Template ShipZoneTemplate() { return Template("ShipZone", BuildShipZone); }

}  // namespace plumora::game_scene
