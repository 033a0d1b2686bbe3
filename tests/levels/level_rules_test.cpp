// The rules of level play that matter most, on the shipped level scenes.
#include <gtest/gtest.h>

#include "common/canvas_reference.h"
#include "common/settings_keys.h"
#include "levels/level_scene.h"
#include "levels/levels_color_manager.h"
#include "levels/levels_finish_line.h"
#include "levels/levels_game_manager.h"
#include "levels/levels_player.h"
#include "levels/levels_ring.h"
#include "platform/core/engine.h"
#include "platform/log/log.h"
#include "platform/physics/rigidbody.h"
#include "platform/storage/stored_settings.h"
#include "platform/time/clock.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "progress/main_game_manager.h"

namespace plumora::test {
namespace {

using LevelRules = LevelScene;

// Every pass brings a new colour; whatever the bird wears, the ring it must fly through
// next wears it too, and that ring's brother another colour. Pairs and singles, all the
// way to the finish line of a level of pairs.
TEST_F(LevelRules, TheNextRingIsAlwaysPaintedForTheBirdAndItsBrotherInAnother) {
  for (const char* level : {"4", "6"}) {
    SCOPED_TRACE(level);
    Load(level, /*autopilot=*/true);
    int checked = 0;
    const bool finished = RunUntil(
        [&] {
          const int next = walk().elemIndex - 1;
          const GameObject* entry = walk().linearListOfGameElements.at(static_cast<std::size_t>(next)).Get();
          // The last ring goes soon after its pass; every other entry waits for its pass.
          const auto* painted = entry != nullptr ? entry->GetComponent<Levels_Ring>() : nullptr;
          if (painted != nullptr && !painted->gotPoint) {
            const Levels_Ring& ring = *painted;
            const Levels_Ring* brother = ring.brotherRing.Get();
            const bool mine = ring.currentColorState == bird().currentColorState;
            const bool brothers = brother != nullptr && brother->currentColorState == bird().currentColorState;
            EXPECT_NE(mine, brothers) << "entry " << next;
            if (brother != nullptr) {
              EXPECT_NE(ring.currentColorState, brother->currentColorState) << "entry " << next;
            }
            ++checked;
          }
          return finish().levelCompleted;
        },
        7200);
    EXPECT_TRUE(finished);
    EXPECT_GT(checked, 0);
    EXPECT_EQ(walk().elemIndex, static_cast<int>(walk().linearListOfGameElements.size()));
  }
}

// Score 10 with three rings after the one being passed: the best reachable without a combo
// now is 10 + 1 + 2 + 3 + 4 = 20.
TEST_F(LevelRules, APassThatLeavesTheTargetOutOfReachFailsAtThatRing) {
  struct Case {
    int target;
    bool touchedRim;
    bool fails;
    int score;
  };
  for (const Case c : {Case{20, true, false, 11}, Case{21, true, true, 10}, Case{21, false, false, 12}}) {
    SCOPED_TRACE(testing::Message() << "target " << c.target << (c.touchedRim ? ", rim touched" : ", clean"));
    Load("0");
    Levels_Ring& ring = Entry(1);
    walk().elemIndex = 2;  // ring 1 is the one the bird flies for; rings 2, 3 and 4 follow
    ring.ChangeColorState(static_cast<int>(bird().currentColorState));
    walk().scoreToAchieve = c.target;
    manager().score = 10;
    EXPECT_EQ(walk().ComputeMaxPossibleScoreWithoutComboNow(), 20);
    DropThrough(ring);
    ring.touchedBad = c.touchedRim;
    ASSERT_TRUE(RunUntil([&] { return ring.gotPoint || manager().gameOver; }, 100));
    EXPECT_EQ(manager().gameOver, c.fails);
    EXPECT_EQ(manager().score, c.score);
    if (c.fails) {
      EXPECT_EQ(manager().reviveRespawnPosition.Get(), &ring.gameObject());
      EXPECT_FALSE(ring.gotPoint);  // reset for another try
      EXPECT_EQ(manager().points, 1);
    }
  }
}

TEST_F(LevelRules, ComingUpFromBelowFailsAtTheRing) {
  Load("0");
  Levels_Ring& ring = Entry(0);
  const Vec3 at = ring.transform().Position();
  bird().transform().SetPosition({at.x, at.y - 1.0f, 0});
  bird().move = false;
  Tap();
  ASSERT_TRUE(RunUntil([&] { return manager().gameOver; }, 60));
  EXPECT_EQ(manager().reviveRespawnPosition.Get(), &ring.gameObject());
  EXPECT_EQ(manager().score, 0);
}

// Without a video ready no revive is offered: a second later the game-over panel, with no
// double-coin offer.
TEST_F(LevelRules, AMissedRingEndsOnTheGameOverPanelASecondLater) {
  Load("0", false, AdSupply::None);
  const float rx = Entry(0).transform().Position().x;
  bird().transform().SetPosition({rx + 1.2f, 3, 0});
  Frames();
  EXPECT_TRUE(manager().gameOver);
  EXPECT_EQ(Log::Count(LogLevel::Info, "GameOver"), 1);
  EXPECT_FALSE(Shown("reviveSlider"));
  EXPECT_EQ(Time::TimeScale(), 1);  // the bird falls away meanwhile
  Seconds(0.9);
  EXPECT_FALSE(Shown("gameOverPanel"));
  Seconds(0.2);
  EXPECT_TRUE(Shown("gameOverPanel"));
  EXPECT_EQ(Time::TimeScale(), 0);
  EXPECT_FALSE(Shown("doubleCoinVideoButton"));
}

TEST_F(LevelRules, TheReviveStandsTheBirdSixUnitsBeforeTheFailedRingBehindThePausePanel) {
  Load("0");
  Levels_Ring& ring = Entry(0);
  const float rx = ring.transform().Position().x;
  bird().transform().SetPosition({rx + 1.5f, 2, 0});
  Frames();
  ASSERT_TRUE(manager().gameOver);
  manager().RevivePLayer();
  EXPECT_EQ(bird().transform().Position(), (Vec3{rx - 6, 0, 0}));
  EXPECT_TRUE(bird().move);
  EXPECT_FALSE(manager().gameOver);
  EXPECT_TRUE(manager().gamePaused);
  EXPECT_TRUE(manager().alreadyRevived);
  EXPECT_EQ(Time::TimeScale(), 0);
  Frames();
  EXPECT_TRUE(Shown("pause_Panel"));
  Click("PauseGame");
  EXPECT_FALSE(manager().gamePaused);
  EXPECT_EQ(Time::TimeScale(), 1);
  // A second failure in the attempt offers nothing: the panel after a second.
  bird().transform().SetPosition({rx + 1.5f, 2, 0});
  Frames();
  EXPECT_TRUE(manager().gameOver);
  Seconds(1.1);
  EXPECT_TRUE(Shown("gameOverPanel"));
}

TEST_F(LevelRules, TheFinishLineMarksTheLevelDoneOncePaysItsCoinsAndStopsPlayASecondLater) {
  Load("1", false, AdSupply::None);
  store().currentPlayingLevel = 1;
  for (int i = 0; i < 12; ++i) manager().GotCoin();
  EXPECT_EQ(store().currency, 12);
  const float line = finish().transform().Position().x;
  bird().transform().SetPosition({line - 0.6f, 0, 0});
  ASSERT_TRUE(RunUntil([&] { return finish().levelCompleted; }, 60));
  EXPECT_EQ(store().doneLevels, "010000000000");
  EXPECT_EQ(StoredSettings::Get(keys::doneLevels), "010000000000");
  EXPECT_EQ(store().currency, 12);  // paid as they were picked up, not again
  EXPECT_TRUE(Shown("completedPanel"));
  EXPECT_EQ(Time::TimeScale(), 1);
  Seconds(0.96);
  EXPECT_EQ(Time::TimeScale(), 1);
  Seconds(0.06);
  EXPECT_EQ(Time::TimeScale(), 0);
  EXPECT_TRUE(manager().gamePaused);
  EXPECT_FALSE(Shown("pausePlayButton"));
  EXPECT_TRUE(Shown("blackBackgroungd"));
  Frames(120);
  EXPECT_EQ(finish().scoreText_Ref->GetText(), "0");
  EXPECT_EQ(finish().newCollectedCoin_Ref->GetText(), "12");
  EXPECT_FALSE(finish().doubleCoinVideoButton->ActiveSelf());
  // 12 coins and no video to double them: the row 10 points per digit and 10 more left.
  EXPECT_EQ(finish().normalCoinObject->GetComponent<RectTransform>()->anchoredPosition.x, -30 * kCanvasUnitsPerPoint);

  // Crossing the line of a finished level again changes nothing.
  const std::uint64_t errors = Log::Written(LogLevel::Error);
  Load("1");
  store().currentPlayingLevel = 1;
  bird().transform().SetPosition({line - 0.6f, 0, 0});
  ASSERT_TRUE(RunUntil([&] { return finish().levelCompleted; }, 60));
  EXPECT_EQ(StoredSettings::Get(keys::doneLevels), "010000000000");
  EXPECT_EQ(Log::Written(LogLevel::Error), errors);
}

TEST_F(LevelRules, ALevelStartedWithoutTheSelectorKeepsTheStoredProgress) {
  Load("2");
  ASSERT_EQ(store().currentPlayingLevel, -1);
  const std::string done = store().doneLevels;
  const std::string unlocked = store().unlockedLevels;
  bird().transform().SetPosition({finish().transform().Position().x - 0.6f, 0, 0});
  ASSERT_TRUE(RunUntil([&] { return finish().levelCompleted; }, 60));
  EXPECT_EQ(Log::Count(LogLevel::Error, "Wrong ID: out of bounds!"), 1);
  EXPECT_EQ(StoredSettings::Get(keys::doneLevels), done);
  EXPECT_EQ(StoredSettings::Get(keys::unlockedLevels), unlocked);
  EXPECT_EQ(store().doneLevels, done);
}

TEST_F(LevelRules, EscapePausesAndResumesSpaceFlapsAndGoingAwayPauses) {
  Load("0");
  input().TapKey(Key::Escape);
  Frames(2);
  EXPECT_TRUE(manager().gamePaused);
  EXPECT_TRUE(Shown("pause_Panel"));
  const Vec3 at = bird().transform().Position();
  input().TapKey(Key::Space);
  Frames(3);
  EXPECT_EQ(bird().transform().Position(), at);  // taps are ignored while paused
  input().TapKey(Key::Escape);
  Frames(2);
  EXPECT_FALSE(manager().gamePaused);
  EXPECT_FALSE(Shown("pause_Panel"));
  input().TapKey(Key::Space);
  Frames(2);
  EXPECT_GT(bird()._rb->Velocity().y, 5);
  engine().SendApplicationPause(true);
  Frames();
  EXPECT_TRUE(Shown("pause_Panel"));
  EXPECT_EQ(Time::TimeScale(), 0);
}

}  // namespace
}  // namespace plumora::test
