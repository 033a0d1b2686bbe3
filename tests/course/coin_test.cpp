/*
 * Flies the bird through coin groups and checks what the coins do to the run and to themselves.
 * Each test places a group by its pool index, sets the bird gliding from a known point, flies it
 * past a given x, then reads the counters and the coins' own state. The order matters: a group is
 * arranged before the flight, and the magnet is switched between two stretches of the same flight.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "course/coin_collect.h"
#include "course/coin_group.h"
#include "pickup_scene.h"
#include "platform/physics/rigidbody.h"
#include "platform/storage/stored_settings.h"
#include "progress/main_game_manager.h"
#include "run/game_manager.h"
#include "run/player_controller.h"
#include "run/spawn_manager.h"
#include "scenes/game/coin_templates.h"
#include "scenes/game/game_tuning.h"

namespace plumora::test {
namespace {

constexpr int kWave = 7;
constexpr int kRockGate = 10;

// The recycling test needs switched-off coins in this list too, hence the true: without them its
// final check would skip the very coins that failed to come back.
std::vector<CoinCollect*> CoinsOf(GameObject& group) {
  std::vector<CoinCollect*> coins;
  group.GetComponentsInChildren(coins, true);
  return coins;
}

using Coins = PickupScene;

TEST_F(Coins, EachCoinFlownThroughCountsForTheRunTheStoreAndTheSound) {
  // The rock gate's coins lie in a straight line at mid height, between its two rocks.
  GameObject& gate = Place(kRockGate, {4, 0, 0});
  HideBonuses(gate);
  // The stored currency may not start at zero, so the gain of 9 is measured from here.
  const int before = StoredSettings::GetInt("currency", 0);
  Glide(0, 0);
  FlyPast(7);
  EXPECT_EQ(RunCoins(), 9);
  EXPECT_EQ(StoredSettings::GetInt("currency", 0), before + 9);
  EXPECT_EQ(MainGameManager::instance->currency, before + 9);
  EXPECT_EQ(CoinSounds(), 9);
  EXPECT_FALSE(manager().gameOver) << "the gate's rocks stand clear of the line";
}

TEST_F(Coins, ACollectedCoinSwellsThenWaitsInItsPlaceSwitchedOff) {
  GameObject& gate = Place(kRockGate, {4, 0, 0});
  HideBonuses(gate);
  CoinCollect& first = *CoinsOf(gate).front();
  Frames();  // the coins take note of their place
  const Vec3 place = first.transform().LocalPosition();
  Glide(first.transform().Position().x - 0.6f, 0);
  // Stops at the first frame that shows the coin swelling, since its growth is brief; the cap of
  // 30 keeps a coin that is never touched from hanging the test.
  for (int i = 0; i < 30 && first.transform().LocalScale().x <= 1; ++i) Frames();
  EXPECT_GT(first.transform().LocalScale().x, 1) << "swelling";
  EXPECT_GT(first.transform().LocalPosition().y, place.y) << "rising";
  Seconds(0.3);
  EXPECT_FALSE(first.gameObject().ActiveSelf());
  EXPECT_EQ(first.transform().LocalPosition(), place);
  EXPECT_EQ(first.transform().LocalScale(), (Vec3{1, 1, 1}));
}

TEST_F(Coins, AGroupGoesBackToItsPoolOncePassedAndComesBackWhole) {
  GameObject& group = Place(kWave, {3, 0, 0});
  Glide(0, 0);
  FlyPast(3 + CoinGroup::kRecycleDistance - 0.05f);
  EXPECT_TRUE(group.ActiveSelf()) << "7 units past is not yet enough";
  // With no coin taken, the group would be whole at the end without anything having been restored.
  ASSERT_GT(RunCoins(), 0) << "some coins were taken";
  FlyPast(3 + CoinGroup::kRecycleDistance);
  Frames();
  EXPECT_FALSE(group.ActiveSelf());
  GameObject* again = nullptr;
  // The pool may hand out other copies first, so it is asked at most once per copy until this
  // group turns up.
  for (int i = 0; i < game_tuning::kCoinGroupPoolCopies && again != &group; ++i) {
    again = spawner().DequeueObj(kWave);
  }
  ASSERT_EQ(again, &group) << "the group is back in its own pool";
  for (CoinCollect* coin : CoinsOf(group)) EXPECT_TRUE(coin->gameObject().ActiveSelf());
}

struct MagnetCase {
  const char* name;
  bool magnetOn;
  bool magnetRunsOutOnTheWay;
  // Coins the run should count; 0 also requires the coin not to have moved.
  int coins;
};

class Magnet : public PickupScene, public ::testing::WithParamInterface<MagnetCase> {};

TEST_P(Magnet, PullsInTheCoinsItsFieldTouchesOnlyWhileOn) {
  game_scene::AddMagnetField(bird().gameObject());
  // A coin 1.5 above the bird's line: the bird passes it by, the magnet field does not.
  GameObject& wave = Place(kWave, {5, 0, 0});
  HideBonuses(wave);
  std::vector<CoinCollect*> coins = CoinsOf(wave);
  // Only one coin stays on, so the count can be just 0 or 1.
  for (CoinCollect* coin : coins) coin->gameObject().SetActive(false);
  CoinCollect& coin = *coins.front();
  coin.gameObject().SetActive(true);
  coin.transform().SetPosition({5, 1.5f, 0});
  bird().assimilatePowerUp = GetParam().magnetOn;
  Glide(0, 0);
  FlyPast(4);
  if (GetParam().magnetRunsOutOnTheWay) {
    // The coin must already be following when the magnet goes off, or the case would only repeat
    // "Off".
    ASSERT_TRUE(coin.followPlayer);
    bird().assimilatePowerUp = false;
  }
  Seconds(2.1);
  EXPECT_EQ(RunCoins(), GetParam().coins);
  if (GetParam().coins == 0) {
    EXPECT_EQ(coin.transform().Position(), (Vec3{5, 1.5f, 0})) << "left where it was";
  }
}

// GoogleTest accepts only letters, digits and underscores in these names, so they have no spaces.
INSTANTIATE_TEST_SUITE_P(Coins, Magnet,
                         ::testing::Values(MagnetCase{"Off", false, false, 0}, MagnetCase{"On", true, false, 1},
                                           MagnetCase{"RunningOutMidFlight", true, true, 1}),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace plumora::test
