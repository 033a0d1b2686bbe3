// What the game tells the services, from where it happens: the bird's flaps, the run's combos,
// the revive button, bought upgrades and skins count for their achievements, and a new best
// reaches the leaderboard when the run ends or is left for the menu.
#include <string>
#include <vector>

#include "common/settings_keys.h"
#include "platform/log/log.h"
#include "platform/storage/stored_settings.h"
#include "progress/power_ups_manager.h"
#include "run/game_manager.h"
#include "services/achievements_manager.h"
#include "support/fresh_progress.h"
#include "support/run_scene.h"
#include "support/scene_harness.h"

namespace plumora::test {
namespace {

/// Steps done of the four achievements of the group that starts at `first`.
std::vector<std::int32_t> Group(EAchievements first) {
  std::vector<std::int32_t> done;
  const AchievementsManager* manager = AchievementsManager::RegisteredInstance();
  if (manager == nullptr || !manager->Data()) {
    ADD_FAILURE() << "no achievement list";
    return done;
  }
  for (int k = 0; k < kAchievementGroupSize; ++k) {
    done.push_back(manager->Data()->achievements[static_cast<std::size_t>(static_cast<int>(first) + k)].NumberOfStepsDone);
  }
  return done;
}

using Four = std::vector<std::int32_t>;

class RunCalls : public RunScene {};

TEST_F(RunCalls, EachFlapCountsOnceForTheFlapAchievements) {
  Tap();
  Frames(10);
  Tap();
  Frames(10);
  EXPECT_EQ(Group(EAchievements::Flap100), (Four{2, 2, 2, 2}));
}

TEST_F(RunCalls, EachComboSetsTheComboAchievementsToItsPoints) {
  manager().ComboPoint();
  manager().ComboPoint();
  EXPECT_EQ(manager().points, 3);
  EXPECT_EQ(Group(EAchievements::Combo1), (Four{2, 3, 3, 3})) << "the first complete at 2, the rest at the points";
  manager().ResetCombo();
  manager().ComboPoint();
  EXPECT_EQ(Group(EAchievements::Combo1), (Four{2, 3, 3, 3})) << "a smaller combo never lowers them";
}

TEST_F(RunCalls, TheReviveButtonCountsForTheReviveAchievements) {
  manager().GameOver();
  Frames();
  Click("ReviveButtonPressed");
  EXPECT_EQ(Group(EAchievements::Revive1), (Four{1, 1, 1, 1}));
}

TEST_F(RunCalls, ABoughtUpgradeCountsForTheUpgradeAchievements) {
  ASSERT_TRUE(PowerUpsManager::Instance()->BuyUpgrade(0));
  EXPECT_EQ(Group(EAchievements::PowerUp1), (Four{1, 1, 1, 1}));
}

// The stored best reaches the "HighScore" board, from the game-over panel and from the pause
// panel's way back to the menu alike; a score that is no new best is not sent.
TEST_F(RunCalls, ANewBestReachesTheLeaderboardAtGameOverAndOnTheWayToTheMenu) {
  for (const int score : {12, 9}) {
    Seconds(0.5);  // the start's sign-in has answered
    manager().score = score;
    manager().GameOver();
    Frames();
    manager().SkipReviveButtonPressed();
    Seconds(1);
    Load();
  }
  Seconds(0.5);
  manager().score = 15;
  manager().PauseGame();
  manager().GoToMainMenu();
  Seconds(0.5);
  const std::vector<StoredScore> scores = StoredSettings::Scores();
  ASSERT_EQ(scores.size(), 2u);
  EXPECT_EQ(scores[0].score, 15);
  EXPECT_EQ(scores[1].score, 12);
  EXPECT_TRUE(Log::Contains(LogLevel::Info, "New score= 15."));
}

class ShopCalls : public ::testing::Test, public SceneHarness {
 protected:
  FreshProgress progress_;
};

TEST_F(ShopCalls, ABoughtSkinCountsForTheSkinAchievements) {
  StoredSettings::Set(keys::currency, 100'000);
  Restart();
  LoadScene("SkinShop");
  Click("ClickedOnSkinButton.5");
  Click("buyButton");
  EXPECT_EQ(Group(EAchievements::Skin1), (Four{1, 1, 1, 1}));
}

}  // namespace
}  // namespace plumora::test
