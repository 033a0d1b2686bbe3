/*
 * Checks the coin magnet and the five-coin bonuses that sit inside coin formations: how often they
 * show, what a touch does, when they vanish and where they turn while bobbing. Tests place a
 * formation 30 units ahead, run two frames so its pieces settle, then move the bird or the piece
 * by hand. Frequencies are counted by taking formations from the pool and returning them over and
 * over.
 */
#include <gtest/gtest.h>

#include <string>

#include "course/assimilate_coins.h"
#include "course/five_coin_collect.h"
#include "course/five_coin_collect_static.h"
#include "pickup_scene.h"
#include "platform/log/log.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/shape_colliders.h"
#include "platform/render/particle_system.h"
#include "run/game_manager.h"
#include "run/player_controller.h"
#include "run/spawn_manager.h"
#include "scenes/game/game_tuning.h"

namespace plumora::test {
namespace {

// Pool numbers for Place and EnqueueObj. The magnet and the bobbing bonus are looked up in the
// wave, the fixed bonus in the halo.
constexpr int kWave = 7;
constexpr int kHalo = 8;

// The `true` includes inactive children. Without it a piece that is hidden this time could not be
// found, and ShowsOnce could not report it as not shown.
template <typename T>
T& PieceOf(GameObject& group) {
  T* piece = group.GetComponentInChildren<T>(true);
  EXPECT_NE(piece, nullptr);
  return *piece;
}

class Pickups : public PickupScene {
 protected:
  /// Far enough ahead of the bird that it never reaches the formation during a test.
  Vec3 Ahead() { return {BirdX() + 30, 0, 0}; }
  /// Places a wave formation, lets its pieces arrive, and says whether `T` shows; then
  /// puts the formation back in its pool.
  template <typename T>
  bool ShowsOnce() {
    GameObject& group = Place(kWave, Ahead());
    Frames(2);
    const bool shown = PieceOf<T>(group).gameObject().ActiveSelf();
    // Returning the formation lets its copy be used again, so hundreds of uses need no more than
    // the pool's copies.
    spawner().EnqueueObj(kWave, &group);
    return shown;
  }
  template <typename T>
  int TimesShown(int uses) {
    int shown = 0;
    for (int i = 0; i < uses; ++i) shown += ShowsOnce<T>() ? 1 : 0;
    return shown;
  }
  /// A wave formation whose rare bonus happens to show this time.
  GameObject& WaveWithBonus() {
    // At about three showings in a hundred uses, 1000 misses in a row have a chance of roughly
    // 0.97^1000, or 6e-14, so reaching the end means that the bonus is broken.
    for (int i = 0; i < 1000; ++i) {
      GameObject& group = Place(kWave, Ahead());
      Frames(2);
      if (PieceOf<FiveCoinCollect>(group).gameObject().ActiveSelf()) return group;
      spawner().EnqueueObj(kWave, &group);
    }
    ADD_FAILURE() << "the bonus never showed";
    // The failure is already recorded; a formation is still returned because the caller needs a
    // valid reference.
    return Place(kWave, Ahead());
  }
  /// Puts the bird (gliding) on `piece`.
  void BirdOn(const Component& piece) {
    const Vec3 at = piece.transform().Position();
    Glide(at.x, at.y);
  }
};

// At frequency 1 every use must show the magnet. The lower levels are random, about 90 and 60 of
// 120 uses, so only their order is checked, not exact counts.
TEST_F(Pickups, TheMagnetShowsAlwaysAtFullFrequencyAndRarerTheLowerItIs) {
  constexpr int kUses = 120;
  SetMagnetLevel(2);  // 1
  // Each copy rolled once more when it was made, at the frequency of that moment.
  TimesShown<AssimilateCoins>(game_tuning::kCoinGroupPoolCopies);
  EXPECT_EQ(TimesShown<AssimilateCoins>(kUses), kUses);
  SetMagnetLevel(1);  // 0.75
  const int threeQuarters = TimesShown<AssimilateCoins>(kUses);
  SetMagnetLevel(0);  // 0.5
  const int half = TimesShown<AssimilateCoins>(kUses);
  EXPECT_LT(threeQuarters, kUses);
  EXPECT_LT(half, threeQuarters);
  EXPECT_GT(half, 0);
}

// Three in a hundred over 600 uses gives 18 on average with a standard deviation of about 4.2, so
// the limits 6 and 36 leave wide room for chance.
TEST_F(Pickups, TheBobbingBonusShowsInAboutThreeUsesInAHundredEveryTimeItComesBack) {
  const int shown = TimesShown<FiveCoinCollect>(600);
  EXPECT_GE(shown, 6);
  EXPECT_LE(shown, 36);
}

struct TouchCase {
  const char* name;
  bool byTheBird;  // otherwise by a stranger tagged "Player" without a PlayerController
};

class MagnetTouch : public Pickups, public ::testing::WithParamInterface<TouchCase> {};

// The quarter second is bracketed: one 0.02 s frame plus 0.2 s is 0.22 s, when the magnet must
// still be there, and 0.06 s more makes 0.28 s, when it must be gone. A stranger uses the magnet
// up just as the bird does, but the bird's power stays off and one message is logged.
TEST_P(MagnetTouch, TheMagnetIsTakenOnceAndGoesAQuarterSecondLater) {
  SetMagnetLevel(2);
  GameObject& group = Place(kWave, Ahead());
  Frames(2);
  auto& magnet = PieceOf<AssimilateCoins>(group);
  // Drops earlier messages so that the count below covers this touch alone.
  Log::ClearCapture();
  if (GetParam().byTheBird) {
    BirdOn(magnet);
  } else {
    GameObject* stranger = engine().CreateObject("Stranger");
    stranger->SetTag("Player");
    stranger->transform().SetPosition(magnet.transform().Position());
    // Without gravity the stranger stays on the magnet during the frame that detects the touch.
    stranger->AddComponent<Rigidbody2D>(RigidbodyDef{.gravityScale = 0});
    stranger->AddComponent<CircleCollider2D>(0.3f);
  }
  Frames();
  EXPECT_TRUE(magnet.alreadyActivated);
  EXPECT_TRUE(magnet.ps->IsPlaying());
  EXPECT_EQ(bird().assimilatePowerUp, GetParam().byTheBird) << "the bird's magnet is on";
  EXPECT_EQ(Log::Count(LogLevel::Info, "AssimilateCoins: No playerController found on object collision!"),
            GetParam().byTheBird ? 0 : 1);
  Seconds(0.2);
  EXPECT_TRUE(magnet.gameObject().ActiveSelf());
  Seconds(0.06);
  EXPECT_FALSE(magnet.gameObject().ActiveSelf());
  // The flag is cleared once the magnet has gone, so a reused formation can offer it again.
  EXPECT_FALSE(magnet.alreadyActivated);
}

INSTANTIATE_TEST_SUITE_P(Pickups, MagnetTouch,
                         ::testing::Values(TouchCase{"ByTheBird", true}, TouchCase{"ByAStranger", false}),
                         [](const auto& param) { return std::string(param.param.name); });

// The fixed bonus pays 5 during the run and 0 after it; the bobbing one still pays 5 after the
// run.
struct BonusCase {
  const char* name;
  bool fixed;  // the halo's fixed bonus, otherwise the bobbing one
  bool runOver;
  int coins;
};

class FiveCoins : public Pickups, public ::testing::WithParamInterface<BonusCase> {};

TEST_P(FiveCoins, PayFiveAndGoAQuarterSecondLaterTheFixedOneOnlyWhileTheRunIsOn) {
  GameObject& group = GetParam().fixed ? Place(kHalo, Ahead()) : WaveWithBonus();
  // The cast gives both branches a common type; the two bonus classes alone would not fit one
  // conditional expression.
  Frames(2);
  Component& bonus = GetParam().fixed ? static_cast<Component&>(PieceOf<FiveCoinCollectStatic>(group))
                                      : PieceOf<FiveCoinCollect>(group);
  manager().SetGameOver(GetParam().runOver);
  BirdOn(bonus);
  Frames();
  EXPECT_EQ(RunCoins(), GetParam().coins);
  Seconds(0.3);
  // A bonus that paid is gone after 0.32 s, past its quarter second; one that paid nothing must
  // still be there.
  EXPECT_EQ(bonus.gameObject().ActiveSelf(), GetParam().coins == 0);
}

INSTANTIATE_TEST_SUITE_P(Pickups, FiveCoins,
                         ::testing::Values(BonusCase{"Fixed", true, false, 5}, BonusCase{"FixedAfterTheRun", true, true, 0},
                                           BonusCase{"BobbingAfterTheRun", false, true, 5}),
                         [](const auto& param) { return std::string(param.param.name); });

struct BobCase {
  const char* name;
  bool magnet;  // otherwise the five-coin bonus
  bool top;
  float speed;  // the speed it turns to
};

class Bobbing : public Pickups, public ::testing::WithParamInterface<BobCase> {};

// `edge` is the upper edge, mirrored from the lower one. At 1.05 units from the edge a frame moves
// the piece at most 0.026, so it stays outside the one-unit zone. At 0.95 it must already move
// inward in that same frame: the bonus at the top goes -1.3 * 0.02 = -0.026.
TEST_P(Bobbing, TurnsRoundOneUnitBeforeTheEdge) {
  SetMagnetLevel(2);
  // The bonus cases need a formation whose bonus is showing, because a hidden piece would not
  // move.
  GameObject& group = GetParam().magnet ? Place(kWave, Ahead()) : WaveWithBonus();
  Frames(2);
  Component& piece = GetParam().magnet ? static_cast<Component&>(PieceOf<AssimilateCoins>(group))
                                       : PieceOf<FiveCoinCollect>(group);
  const float edge = -PlayerController::downPoint.y;
  const float side = GetParam().top ? 1.0f : -1.0f;
  // Changes the height alone; x and z stay as the formation set them.
  auto put = [&](float y) {
    Vec3 at = piece.transform().Position();
    at.y = y;
    piece.transform().SetPosition(at);
  };
  put(side * (edge - 1.05f));  // not yet within a unit: no turn
  const float before = piece.transform().Position().y;
  Frames();
  const float away = piece.transform().Position().y;
  put(side * (edge - 0.95f));
  Frames();
  const float turned = piece.transform().Position().y;
  EXPECT_NE(away, before);
  EXPECT_NEAR(turned - side * (edge - 0.95f), GetParam().speed * 0.02f, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Pickups, Bobbing,
                         ::testing::Values(BobCase{"MagnetAtTheTop", true, true, -1}, BobCase{"MagnetAtTheBottom", true, false, 1},
                                           BobCase{"BonusAtTheTop", false, true, -1.3f},
                                           BobCase{"BonusAtTheBottom", false, false, 1.3f}),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace plumora::test
