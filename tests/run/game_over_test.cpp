/*
 * Takes a run through its ends: death, the revive offer, the game over panel, pausing and replay.
 * The tests call the manager or tap the UI, let frames pass, then read the time scale, the
 * manager's flags and what the UI shows. Game time often stands at scale 0 here while frames keep
 * coming, so the offer is timed on the unscaled clock. A first death offers a revive; a death
 * after a revive leads to the panel after a short fall.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/log/log.h"
#include "platform/physics/rigidbody.h"
#include "platform/storage/stored_settings.h"
#include "platform/time/clock.h"
#include "platform/ui/rect_transform.h"
#include "progress/main_game_manager.h"
#include "run/game_manager.h"
#include "run/player_controller.h"
#include "run/spawn_manager.h"
#include "support/run_scene.h"

namespace plumora::test {
namespace {

class EndOfRun : public RunScene {
 protected:
  /// A plain object standing where the obstacle the bird flies towards would be.
  GameObject& ObstacleAhead(float x) {
    GameObject* obstacle = engine().CreateObject("Obstacle");
    obstacle->transform().SetPosition({x, 1.5f, 0});
    // The revive measures from this object. Its height of 1.5 differs from the 0 expected after a
    // revive, so a copied height would show.
    SpawnManager::instance->lastDequeuedObject = obstacle;
    return *obstacle;
  }
  /// Declines the revive and lets the panel's numbers count up.
  void ToGameOverPanel() {
    manager().GameOver();
    Frames();
    // Called directly because the skip button stays hidden for the first three seconds of the
    // offer.
    manager().SkipReviveButtonPressed();
    Seconds(2.5);
  }
};

TEST_F(EndOfRun, GameOverStopsTimeAndOffersTheReviveOnce) {
  manager().GameOver();
  // The repeat must change nothing: one log line and one explosion are expected for both calls
  // together.
  manager().GameOver();
  EXPECT_EQ(Log::Count(LogLevel::Info, "GameOver"), 1);
  EXPECT_EQ(Time::TimeScale(), 0);
  EXPECT_TRUE(manager().gameOver);
  EXPECT_TRUE(manager().gamePaused);
  EXPECT_TRUE(Shown("revivePanel"));
  EXPECT_TRUE(Shown("blackBackgroungd"));
  EXPECT_FALSE(Shown("pausePlayButton"));
  EXPECT_FALSE(Shown("reviveSkip"));
  EXPECT_EQ(Played("explosion"), 1);
}

TEST_F(EndOfRun, TheOfferCountsDownFiveRealSecondsThenShowsThePanel) {
  const Vec3 at = bird().transform().Position();
  const double start = Time::UnscaledElapsed();
  manager().GameOver();
  std::vector<std::string> counts;
  double skipShownAfter = 0;
  // The 10 s limit ends the loop if the panel never closes, so the checks below fail instead of
  // the test hanging.
  while (Shown("revivePanel") && Time::UnscaledElapsed() - start < 10) {
    // Noted only when the text changes, so about 250 frames come down to six entries.
    if (counts.empty() || counts.back() != TextOf("reviveCounter")) counts.push_back(TextOf("reviveCounter"));
    if (skipShownAfter == 0 && Shown("reviveSkip")) skipShownAfter = Time::UnscaledElapsed() - start;
    Frames();
  }
  EXPECT_EQ(counts, (std::vector<std::string>{"5", "4", "3", "2", "1", "0"}));
  // The loop looks once per frame, so a time may be off by one step; 1e-6 covers rounding.
  EXPECT_NEAR(skipShownAfter, 3.0, kStep + 1e-6);
  EXPECT_NEAR(Time::UnscaledElapsed() - start, 5.0, kStep + 1e-6);
  EXPECT_EQ(TextOf("reviveCounter"), "0");
  EXPECT_TRUE(Shown("gameOverPanel"));
  EXPECT_EQ(Time::TimeScale(), 0);
  EXPECT_EQ(bird().transform().Position(), at);  // frozen all along
}

TEST_F(EndOfRun, ReviveStandsTheBirdSixUnitsBeforeItsObstacleUntilATap) {
  struct Case {
    int diedBecauseOfObstacle;
    float gap;
  };
  // With the obstacle at x = 20, the bird must stand at 20 - 6 = 14 in the first case and 20 - 8 =
  // 12 in the second.
  for (const Case& c : {Case{0, 6}, Case{5, 8}}) {
    SCOPED_TRACE(c.diedBecauseOfObstacle);
    Load();
    ObstacleAhead(20);
    body().SetVelocity({0, -4});
    manager().diedBecauseOfObstacle = c.diedBecauseOfObstacle;
    manager().GameOver();
    Frames(10);
    Click("ReviveButtonPressed");
    EXPECT_EQ(bird().transform().Position().x, 20 - c.gap);
    EXPECT_EQ(bird().transform().Position().y, 0);
    EXPECT_FALSE(manager().gameOver);
    EXPECT_TRUE(manager().gamePaused);
    EXPECT_TRUE(manager().alreadyRevived);
    EXPECT_EQ(Time::TimeScale(), 0);
    EXPECT_TRUE(Shown("continue_panel_revived"));
    EXPECT_FALSE(Shown("revivePanel"));
    EXPECT_EQ(Played("record"), 1);

    Frames(30);  // frozen until the tap
    EXPECT_EQ(bird().transform().Position().x, 20 - c.gap);
    EXPECT_EQ(bird().transform().Position().y, 0);

    // The panel is a clear catcher over the whole screen: the player taps what it shows.
    Click("continue_panel_revived/Hint");
    EXPECT_FALSE(manager().gamePaused);
    EXPECT_EQ(Time::TimeScale(), 1);
    EXPECT_FALSE(Shown("continue_panel_revived"));
    EXPECT_TRUE(Shown("pausePlayButton"));
    Frames(5);
    EXPECT_GT(bird().transform().Position().x, 20 - c.gap);
  }
}

// Without a bird to place, the revive still ends frozen behind the continue panel, as
// with one: nothing is left half played.
TEST_F(EndOfRun, AReviveWithoutABirdStillWaitsBehindTheContinuePanel) {
  manager().GameOver();
  Frames(10);
  // Cleared after the death, so GameOver still had its bird and the revive is the step that meets
  // the null.
  manager()._pl = nullptr;
  Click("ReviveButtonPressed");
  EXPECT_FALSE(manager().gameOver);
  EXPECT_TRUE(manager().gamePaused);
  EXPECT_EQ(Time::TimeScale(), 0);
  EXPECT_TRUE(Shown("blackBackgroungd"));
  EXPECT_FALSE(Shown("pausePlayButton"));
  EXPECT_TRUE(Shown("continue_panel_revived"));
  EXPECT_FALSE(Shown("revivePanel"));
}

TEST_F(EndOfRun, ASecondDeathSkipsTheOfferAndFallsForASecond) {
  ObstacleAhead(20);
  manager().GameOver();
  manager().ReviveButtonPressed();
  manager().PauseGame();  // the continue tap
  Frames(5);
  manager().GameOver();
  EXPECT_FALSE(Shown("revivePanel"));
  // Time keeps running so the bird can fall. The panel is due after one second: hidden at 0.9 s,
  // shown at 0.9 + 0.2 = 1.1 s.
  EXPECT_EQ(Time::TimeScale(), 1);
  const float y = bird().transform().Position().y;
  Seconds(0.9);
  EXPECT_LT(bird().transform().Position().y, y);
  EXPECT_FALSE(Shown("gameOverPanel"));
  Seconds(0.2);
  EXPECT_TRUE(Shown("gameOverPanel"));
  EXPECT_EQ(Time::TimeScale(), 0);
}

TEST_F(EndOfRun, TheHighScoreIsStoredOnlyWhenBeaten) {
  struct Case {
    int stored;
    int score;
    int best;
  };
  // Equalling the record is not beating it: 10 against 10 raises no new-record flag, 11 against 10
  // does.
  for (const Case& c : {Case{10, 10, 10}, Case{10, 11, 11}, Case{0, 0, 0}}) {
    SCOPED_TRACE(c.score);
    // Written before Load because the scene reads it at start.
    StoredSettings::SetInt("Highscore", c.stored);
    Load();
    manager().SetScore(c.score);
    ToGameOverPanel();
    EXPECT_TRUE(Shown("gameOverPanel"));
    // -1 is none of the expected values, so a missing entry cannot pass for a stored 0.
    EXPECT_EQ(StoredSettings::GetInt("Highscore", -1), c.best);
    EXPECT_EQ(TextOf("score_GameOver_Ref"), std::to_string(c.score));
    EXPECT_EQ(TextOf("highScore_GameOver_Ref"), std::to_string(c.best));
    EXPECT_EQ(MainGameManager::instance->GetNewHighScoreHome(), c.score > c.stored);
  }
}

TEST_F(EndOfRun, TheCoinCountMovesByItsDigits) {
  // One digit puts the coin at -60, two at -90: 30 further left for the extra digit.
  for (const auto& [coins, x] : {std::pair{7, -60.0f}, std::pair{12, -90.0f}}) {
    Load();
    manager().GotCoin(coins);
    ToGameOverPanel();
    EXPECT_EQ(manager().normalCoinObject->GetComponent<RectTransform>()->anchoredPosition.x, x);
    EXPECT_EQ(TextOf("newCollectedCoin_Ref"), std::to_string(coins));
    EXPECT_FALSE(Shown("doubleCoinVideoButton"));
  }
}

TEST_F(EndOfRun, DoubleCoinsCreditTheRunsCoinsOnceMore) {
  manager().GotCoin(6);
  ToGameOverPanel();
  // The run's 6 coins are already in this amount, so the gain checked below is the second 6 alone.
  const int stored = StoredSettings::GetInt("currency", 0);
  manager().DoubleCoin();
  EXPECT_EQ(StoredSettings::GetInt("currency", 0), stored + 6);
  EXPECT_EQ(manager().newCollectedCoins, 6);
  Seconds(1.1);
  EXPECT_EQ(TextOf("newCollectedCoin_Ref"), "12");
}

TEST_F(EndOfRun, PauseTogglesTimeAndThePanel) {
  Click("pausePlayButton");
  EXPECT_TRUE(manager().gamePaused);
  EXPECT_EQ(Time::TimeScale(), 0);
  EXPECT_TRUE(Shown("pause_Panel"));
  const float x = bird().transform().Position().x;
  Frames(10);
  EXPECT_EQ(bird().transform().Position().x, x);
  Click("PauseGame");
  EXPECT_FALSE(manager().gamePaused);
  EXPECT_EQ(Time::TimeScale(), 1);
  EXPECT_FALSE(Shown("pause_Panel"));
  EXPECT_EQ(Played("ui_sound"), 2);
}

TEST_F(EndOfRun, ReplayLoadsAFreshRun) {
  manager().SetScore(12);
  ToGameOverPanel();
  Click("ReplayGame");
  Frames();
  EXPECT_EQ(engine().ActiveScene(), "Game");
  // manager() looks the instance up on each call, so this reads the reloaded scene's manager, not
  // the one that scored 12.
  EXPECT_EQ(manager().score, 0);
  EXPECT_FALSE(manager().gameOver);
  EXPECT_EQ(Time::TimeScale(), 1);
}

}  // namespace
}  // namespace plumora::test
