// The video-ad manager in the game's own scenes: each placement's finished, skipped and
// failed videos with what they do to the run, the level and the stored progress; the
// casual video's schedule across runs and restarts; the menu's banner.
#include <gtest/gtest.h>

#include <string>

#include "common/canvas_reference.h"
#include "common/settings_keys.h"
#include "levels/levels_color_manager.h"
#include "levels/levels_finish_line.h"
#include "levels/levels_game_manager.h"
#include "levels/levels_player.h"
#include "platform/ads/ad_service.h"
#include "platform/core/engine.h"
#include "platform/input/input.h"
#include "platform/script/input_actions.h"
#include "platform/log/log.h"
#include "platform/storage/stored_settings.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "progress/main_game_manager.h"
#include "run/game_manager.h"
#include "services/ad_scene.h"
#include "services/video_ad_manager.h"

namespace plumora::test {
namespace {

// These three are matched against the captured log to tell the outcomes apart, so they have to
// follow the manager's wording.
constexpr const char* kRewarded = "Video completed - Offer a reward to the player";
constexpr const char* kSkipped = "Video was skipped - Do NOT reward the player";
constexpr const char* kFailed = "Video failed to show";

// How the player meets the offered video.
enum class Ending { Watch, Skip, EscapeKey, FailsToShow };

int Coins() { return StoredSettings::Get(keys::currency); }

float RowX(const Ref<GameObject>& row) { return row->GetComponent<RectTransform>()->anchoredPosition.x; }

// Shared steps for the placement tests: open a scene with a chosen ad supply, bring the player to
// the offer, then end its video in one of four ways. LineOf and LevelOf together name the log
// entry expected for an ending, so they must change together.
class Placements : public AdScene {
 protected:
  /// Meets the video on screen (or the one that failed to show) as `ending` says.
  void Meet(Ending ending) {
    // An ASSERT that fails in here returns from Meet only, not from the calling test, which goes
    // on to its own checks.
    switch (ending) {
      case Ending::Watch: ASSERT_TRUE(WatchToTheEnd()); break;
      case Ending::Skip: ASSERT_TRUE(SkipIt()); break;
      case Ending::EscapeKey:
        // Goes through the input as a real key press would, so it also shows whether the key
        // reaches the scene under the video.
        actions().TapKey(Key::Escape);
        Frames(2);
        break;
      case Ending::FailsToShow: Frames(); break;
    }
  }
  /// The log line of a result that gives no reward, or the reward's.
  static const char* LineOf(Ending ending) {
    // Skip and EscapeKey both fall through to kSkipped, because the key is just another way to
    // skip.
    return ending == Ending::Watch ? kRewarded : ending == Ending::FailsToShow ? kFailed : kSkipped;
  }
  static LogLevel LevelOf(Ending ending) {
    return ending == Ending::Watch ? LogLevel::Info : ending == Ending::FailsToShow ? LogLevel::Error : LogLevel::Warning;
  }

  // ---- level scenes ---------------------------------------------------------------------
  Levels_GameManager& level() { return *Levels_GameManager::instance; }
  Levels_FinishLine& finish() { return *Levels_FinishLine::instance; }
  LevelsPlayer& bird() { return *engine().FindWithTag("Player")->GetComponent<LevelsPlayer>(); }
  float FirstRingX() {
    return Levels_ColorManager::instance->linearListOfGameElements.at(0)->transform().Position().x;
  }
  /// Level `scene` with the bird held where it starts until the service has a video ready.
  void OpenLevel(const char* scene, AdSupply supply) {
    Open(scene, supply);
    const Vec3 start = bird().transform().Position();
    // Putting the bird back before each frame keeps it from moving into the level while the ad
    // loads. With AdSupply::None the loop runs its full 100 frames, which gives an unwanted video
    // time to turn up.
    for (int i = 0; i < 100 && !AdVideoReady(); ++i) {
      bird().transform().SetPosition(start);
      Frames();
    }
    // Fail counts as ready here: its video is offered like a good one and goes wrong only when
    // shown.
    ASSERT_EQ(AdVideoReady(), supply != AdSupply::None);
  }
  /// The bird misses the first ring of the level.
  void FailTheLevel() {
    // Placing the bird 1.5 units beyond the ring skips the ring itself, and one frame is enough
    // for the level to notice and end the attempt.
    bird().transform().SetPosition({FirstRingX() + 1.5f, 2, 0});
    Frames();
    ASSERT_TRUE(level().gameOver);
  }
};

// Each case collects 7 coins in a run. Watching credits them a second time, 7 + 7 = 14, while the
// other three endings leave the stored total at 7.
TEST_F(Placements, TheRunsDoubleCoinVideoCreditsTheCoinsAgainOnlyWhenWatchedToTheEnd) {
  const struct {
    AdSupply supply;
    Ending ending;
    int coins;
  } cases[] = {
      {AdSupply::Ready, Ending::Watch, 14},
      {AdSupply::Ready, Ending::Skip, 7},
      // The keys are the video's: Escape skips it and leaves the panel's own Escape alone.
      {AdSupply::Ready, Ending::EscapeKey, 7},
      {AdSupply::Fail, Ending::FailsToShow, 7},
  };
  for (const auto& c : cases) {
    // Traced by number because LineOf gives the same text for Skip and EscapeKey.
    SCOPED_TRACE(static_cast<int>(c.ending));
    // Both settings outlive a scene, so without the reset a case would start with the coins and
    // run count of the one before.
    StoredSettings::Set(keys::currency, 0);
    StoredSettings::Set(keys::gamesPlayed, 0);
    Open("Game", c.supply);
    GameManager& run = *GameManager::instance;
    run.GotCoin(7);
    // The bird falls to its death by itself; the revive offer's skip shows after 3 s.
    ASSERT_TRUE(Wait("reviveSkip", 600));
    ASSERT_TRUE(Click("reviveSkip"));
    ASSERT_TRUE(Wait("gameOverPanel/doubleCoinVideoButton", 60));
    EXPECT_EQ(StoredSettings::Get(keys::gamesPlayed), 1) << "the panel counts the run for the casual video";
    EXPECT_EQ(RowX(run.normalCoinObject), -140 * kCanvasUnitsPerPoint) << "the coins stand aside for the offer";
    Frames(70);  // the coins have counted up
    ASSERT_TRUE(Click("gameOverPanel/doubleCoinVideoButton"));
    Meet(c.ending);
    Frames();
    ASSERT_EQ(engine().ActiveScene(), "Game") << "a key went through the video to the panel";
    // Two cases in a row expect the skipped line exactly once, so this relies on every case
    // starting with an empty capture.
    EXPECT_EQ(Log::Count(LevelOf(c.ending), LineOf(c.ending)), 1);
    EXPECT_EQ(Coins(), c.coins);
    EXPECT_FALSE(OnScreen("doubleCoinVideoButton")) << "the offer stays after its video";
    // The row returns from -140 to -20 points once the offer is gone, whichever way the video
    // ended.
    EXPECT_EQ(RowX(run.normalCoinObject), -20 * kCanvasUnitsPerPoint);
    Frames(70);
    EXPECT_EQ(TextOf("newCollectedCoin_Ref"), std::to_string(c.coins));
    // The doubling touches the stored currency and the shown text only; the run's own count stays
    // 7 even when the panel reads 14.
    EXPECT_EQ(run.newCollectedCoins, 7);
  }
}

TEST_F(Placements, TheLevelReviveVideoRevivesOnlyWhenWatchedAndElseEndsTheAttempt) {
  const struct {
    AdSupply supply;
    Ending ending;
  } cases[] = {{AdSupply::Ready, Ending::Watch}, {AdSupply::Ready, Ending::Skip}, {AdSupply::Fail, Ending::FailsToShow}};
  for (const auto& c : cases) {
    SCOPED_TRACE(LineOf(c.ending));
    OpenLevel("0", c.supply);
    FailTheLevel();
    // Read before the revive, so the bird's new place is compared with where the ring stood when
    // the level failed.
    const float ring = FirstRingX();
    ASSERT_TRUE(Click("ReviveButtonPressed"));
    Meet(c.ending);
    EXPECT_EQ(Log::Count(LevelOf(c.ending), LineOf(c.ending)), 1);
    const bool revived = c.ending == Ending::Watch;
    // Only Watch revives: the revive is then used up, the level is no longer over and the pause
    // panel is up. After any other ending the game over panel takes its place.
    EXPECT_EQ(level().alreadyRevived, revived);
    EXPECT_EQ(level().gameOver, !revived);
    EXPECT_EQ(Shown("pause_Panel"), revived) << "a revive waits behind the pause panel";
    EXPECT_EQ(Shown("gameOverPanel"), !revived);
    if (revived) {
      EXPECT_EQ(bird().transform().Position().x, ring - 6);
    }
  }
}

TEST_F(Placements, ARevivePressedWithNoVideoReadyShowsNothingAndCallsNoHandler) {
  OpenLevel("0", AdSupply::None);
  FailTheLevel();
  EXPECT_FALSE(Shown("reviveSlider")) << "a revive is offered only with a video ready";
  // Called directly because the slider that offers it is hidden. With no video the press must log
  // no outcome, and so neither revive nor end the attempt.
  level().ReviveButtonPressed();
  Frames();
  EXPECT_FALSE(ads().IsShowing());
  EXPECT_EQ(Log::Count(LogLevel::Info, kRewarded), 0);
  EXPECT_EQ(Log::Count(LogLevel::Warning, kSkipped), 0);
  EXPECT_EQ(Log::Count(LogLevel::Error, kFailed), 0);
  EXPECT_FALSE(Shown("gameOverPanel"));
  EXPECT_FALSE(level().alreadyRevived);
}

// Two panels offer the same kind of video, one for a completed level and one for a failed one.
// Each is tried with a watched and a skipped video, to see that the result reaches the panel that
// asked.
TEST_F(Placements, TheLevelsDoubleCoinVideoGoesToThePanelThatOfferedIt) {
  const struct {
    bool completed;
    Ending ending;
    int coins;
  } cases[] = {
      {false, Ending::Watch, 14},
      {false, Ending::Skip, 7},
      {true, Ending::Watch, 14},
      {true, Ending::Skip, 7},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.completed ? "completed: " : "failed: ") + LineOf(c.ending));
    StoredSettings::Set(keys::currency, 0);
    OpenLevel(c.completed ? "1" : "0", AdSupply::Ready);
    for (int i = 0; i < 7; ++i) level().GotCoin();
    const char* panel = c.completed ? "completedPanel" : "gameOverPanel";
    if (c.completed) {
      // Sets the bird 0.6 units short of the finish line and lets it cross by itself, within at
      // most 60 frames.
      bird().transform().SetPosition({finish().transform().Position().x - 0.6f, 0, 0});
      for (int i = 0; i < 60 && !finish().levelCompleted; ++i) Frames();
      ASSERT_TRUE(finish().levelCompleted);
    } else {
      FailTheLevel();
      // The revive offer comes first after a failure, and has to be declined before the game over
      // panel with its coin offer appears.
      ASSERT_TRUE(Click("SkipReviveButtonPressed"));
      Frames(10);
    }
    ASSERT_TRUE(OnScreen(std::string(panel) + "/doubleCoinVideoButton"));
    Frames(60);
    ASSERT_TRUE(Click(std::string(panel) + "/doubleCoinVideoButton"));
    Meet(c.ending);
    EXPECT_EQ(Coins(), c.coins);
    Frames(60);  // a count-up of a second on the physics step
    // Both panels keep a coin text of their own. After a watched video the offering one must read
    // 14 and the other must not, which would show the reward going to the wrong panel.
    const Ref<Text>& offered = c.completed ? finish().newCollectedCoin_Ref : level().newCollectedCoin_Ref;
    const Ref<Text>& other = c.completed ? level().newCollectedCoin_Ref : finish().newCollectedCoin_Ref;
    EXPECT_EQ(offered->GetText(), std::to_string(c.coins));
    EXPECT_NE(other->GetText(), "14") << "the other panel doubled";
    EXPECT_FALSE(OnScreen(std::string(panel) + "/doubleCoinVideoButton"));
    EXPECT_EQ(RowX(c.completed ? finish().normalCoinObject : level().normalCoinObject), -20 * kCanvasUnitsPerPoint);
  }
}

// Starting with level 0 open, watching for level 1 moves the stored ad level to 2, and watching
// for level 2 moves it to 3. That leaves three leading ones in the unlock string.
TEST_F(Placements, EachWatchedUnlockVideoUnlocksTheOfferedLevelAndOffersTheNext) {
  Open("LevelSelector");
  for (const int offered : {1, 2}) {
    SCOPED_TRACE(offered);
    ASSERT_TRUE(UntilAdReady());
    ASSERT_TRUE(Click("ClickedOnLevelButton." + std::to_string(offered)));
    ASSERT_TRUE(WatchToTheEnd());
    Frames();  // the selector loaded again at the end of the last frame starts now
    EXPECT_EQ(StoredSettings::Get(keys::levelIdAd), offered + 1);
    EXPECT_EQ(Log::Count(LogLevel::Info, "Level ID Ad: " + std::to_string(offered + 1)), 1) << "the list is built again";
    EXPECT_TRUE(OnScreen("ClickedOnLevelButton." + std::to_string(offered + 1) + "/VideoIcon"));
  }
  EXPECT_EQ(MainGameManager::instance->unlockedLevels, "111000000000");
  EXPECT_EQ(StoredSettings::Get(keys::unlockedLevels), "111000000000");
}

// The offer must stay on level 1 with only the first level open. The list's log line appearing
// once, from opening the scene, shows that the selector was not loaded again.
TEST_F(Placements, AnUnlockVideoSkippedOrFailedUnlocksNothing) {
  for (const AdSupply supply : {AdSupply::Ready, AdSupply::Fail}) {
    const Ending ending = supply == AdSupply::Ready ? Ending::Skip : Ending::FailsToShow;
    SCOPED_TRACE(LineOf(ending));
    Open("LevelSelector", supply);
    ASSERT_TRUE(UntilAdReady());
    ASSERT_TRUE(Click("ClickedOnLevelButton.1"));
    Meet(ending);
    Frames();
    EXPECT_EQ(Log::Count(LevelOf(ending), LineOf(ending)), 1);
    EXPECT_EQ(StoredSettings::Get(keys::levelIdAd), 1);
    EXPECT_EQ(MainGameManager::instance->unlockedLevels, "100000000000");
    EXPECT_EQ(Log::Count(LogLevel::Info, "Level ID Ad: 1"), 1) << "the list was built again";
  }
}

TEST_F(Placements, TheCasualVideoComesAfterTheStoredNumberOfRunsThenAfterFiveToNineMore) {
  Open("LevelSelector");
  ASSERT_TRUE(UntilAdReady());
  // Three runs, then the game is closed and opened again: the count goes on.
  for (int run = 1; run <= 3; ++run) VideoAdManager::instance->ShowRandomlyCasualVideoAd();
  EXPECT_EQ(StoredSettings::Get(keys::gamesPlayed), 3);
  Open("LevelSelector");
  // Waiting for a ready video makes the silence of runs 4 to 6 the schedule's doing and not a lack
  // of ads.
  ASSERT_TRUE(UntilAdReady());
  for (int run = 4; run <= 6; ++run) {
    VideoAdManager::instance->ShowRandomlyCasualVideoAd();
    EXPECT_FALSE(ads().IsShowing()) << run;
  }
  // Three runs before the reopening and three after make six, so this is the seventh. It shows the
  // video, sets the count back to 0 and stores a new target from 5 to 9.
  VideoAdManager::instance->ShowRandomlyCasualVideoAd();
  EXPECT_TRUE(ads().IsShowing()) << "the 7th run of a fresh game";
  EXPECT_EQ(StoredSettings::Get(keys::gamesPlayed), 0);
  const int next = StoredSettings::Get(keys::gamesNeededForAd);
  EXPECT_GE(next, 5);
  EXPECT_LE(next, 9);
  ASSERT_TRUE(WatchToTheEnd());
  EXPECT_EQ(Log::Count(LogLevel::Info, "Video completed"), 1);
  EXPECT_EQ(Log::Count(LogLevel::Info, kRewarded), 0) << "the casual video rewards nothing";

  ASSERT_TRUE(UntilAdReady());
  // Stops one short of the target: with 5 drawn, four calls show nothing and the fifth brings the
  // video.
  for (int run = 1; run < next; ++run) VideoAdManager::instance->ShowRandomlyCasualVideoAd();
  EXPECT_FALSE(ads().IsShowing());
  VideoAdManager::instance->ShowRandomlyCasualVideoAd();
  EXPECT_TRUE(ads().IsShowing());
  ASSERT_TRUE(SkipIt());
  EXPECT_EQ(Log::Count(LogLevel::Warning, kSkipped), 1);
}

TEST_F(Placements, TheMenuShowsItsBannerOnceLoadedAndTakesItAwayWhenLeft) {
  // The None pass shows that the banner depends on the supply and that leaving the menu without
  // one is fine too.
  for (const AdSupply supply : {AdSupply::Ready, AdSupply::None}) {
    Open("Menu", supply);
    EXPECT_FALSE(OnScreen("adBanner"));
    Seconds(1.6);  // loaded, and the routine has asked again
    EXPECT_EQ(OnScreen("adBanner"), supply == AdSupply::Ready);
    LoadScene("Game");
    Seconds(1);
    EXPECT_FALSE(OnScreen("adBanner")) << "the banner followed the player into the run";
  }
}

}  // namespace
}  // namespace plumora::test
