// The pieces of coin formations: coins, the two five-coin bonuses, the magnet pickup, the
// rocks, and the bird's magnet field.
#include <array>
#include <string>

#include "common/physics_layers.h"
#include "course/assimilate_coins.h"
#include "course/coin_collect.h"
#include "course/deadly_rocks.h"
#include "course/five_coin_collect.h"
#include "course/five_coin_collect_static.h"
#include "course/planet_rotation.h"
#include "platform/core/engine.h"
#include "platform/physics/shape_colliders.h"
#include "scenes/game/coin_group_pieces.h"
#include "scenes/game/coin_templates.h"
#include "scenes/play/pieces.h"
#include "scenes/game/game_tuning.h"

namespace plumora::game_scene {

using namespace play_scene;

using namespace game_tuning;

namespace {

constexpr ColliderDef kTrigger{.isTrigger = true};
constexpr Color kGold = Color::Hex(0xFFD75A);

/// A golden sparkle on a child of `object`, played on pickup.
ParticleSystem* AddSparkle(GameObject& object, int count) {
  return AddBurst(AddChild(object, "Sparkle"), "art/fx/star.svg", count, {1.2f, 2.6f}, {0.12f, 0.24f}, 0.25f, kGold);
}

/// A round pickup: its picture and a trigger of its radius, under `parent` at `at`.
GameObject& AddRoundPickup(GameObject& parent, const char* name, Vec3 at, const char* art, float size, float radius) {
  GameObject& pickup = AddChild(parent, name, at);
  AddPicture(pickup, art, {size, size}, kCourseBackSorting);
  pickup.AddComponent<CircleCollider2D>(radius, kTrigger);
  return pickup;
}

/// The two five-coin bonuses differ only in how they pay.
template <typename Collect>
GameObject& AddFiveCoinWith(GameObject& parent, const char* name, Vec3 at) {
  GameObject& bonus = AddRoundPickup(parent, name, at, "art/course/coin_five.svg", kFiveCoinSize, kFiveCoinRadius);
  bonus.AddComponent<Collect>()->ps = AddSparkle(bonus, 16);
  return bonus;
}

}  // namespace

GameObject& AddCoin(GameObject& parent, Vec3 at) {
  GameObject& coin = AddRoundPickup(parent, "Coin", at, "art/course/coin.svg", kCoinSize, kCoinRadius);
  coin.AddComponent<CoinCollect>();
  return coin;
}

GameObject& AddFiveCoin(GameObject& parent, Vec3 at) { return AddFiveCoinWith<FiveCoinCollect>(parent, "FiveCoin", at); }

GameObject& AddStaticFiveCoin(GameObject& parent, Vec3 at) {
  return AddFiveCoinWith<FiveCoinCollectStatic>(parent, "FiveCoinStatic", at);
}

GameObject& AddMagnetPickup(GameObject& parent, Vec3 at) {
  GameObject& pickup = AddRoundPickup(parent, "MagnetPickup", at, "art/course/pickup_magnet.svg", kMagnetPickupSize,
                                      kMagnetPickupRadius);
  pickup.AddComponent<AssimilateCoins>()->ps =
      AddBurst(AddChild(pickup, "Pop"), "art/fx/spark.svg", 14, {1.5f, 3.0f}, {0.1f, 0.22f}, 0.25f,
               Color::Hex(0x9FE8FF));
  return pickup;
}

GameObject& AddRock(GameObject& parent, Vec3 at, int shape) {
  static const std::array<const char*, 3> kShapes = {"art/course/rock_1.svg", "art/course/rock_2.svg",
                                                     "art/course/rock_3.svg"};
  GameObject& rock = AddChild(parent, "Rock", at);
  AddPicture(rock, kShapes[static_cast<std::size_t>(shape) % kShapes.size()], {kRockSize, kRockSize},
             kCourseBackSorting);
  rock.AddComponent<CircleCollider2D>(kRockRadius, kTrigger);
  rock.AddComponent<DeadlyRocks>();
  rock.AddComponent<PlanetRotation>()->rotSpeed = shape % 2 == 0 ? kRockSpin : -kRockSpin;
  return rock;
}

void AddMagnetField(GameObject& bird) {
  GameObject& field = AddChild(bird, "MagnetField");
  field.SetTag("Magnet");
  // On the bird's layer, so that passed parts ignore the field as they ignore the bird.
  field.SetLayer(kBirdLayer);
  field.AddComponent<CircleCollider2D>(kMagnetFieldRadius, kTrigger);
}

}  // namespace plumora::game_scene
