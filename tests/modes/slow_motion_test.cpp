/*
 * Follows a slow motion charge from the press of its button to the end of its countdown. The tests
 * give the bird the charge, click the button in the scene, and then read the time scale, the bloom
 * of the post-processing profile and the counter text. One lets the countdown end normally; the
 * others press again, pause or replay while it runs.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "course/four_circle.h"
#include "modes_scene.h"
#include "platform/render/post_processing.h"
#include "platform/time/clock.h"
#include "progress/power_up.h"
#include "run/game_manager.h"
#include "run/player_controller.h"

namespace plumora::test {
namespace {

class SlowMotion : public ModesScene {
 protected:
  void SetUp() override {
    ModesScene::SetUp();
    Start();
  }
  // Kept apart from SetUp() so that the countdown test can call it again after each BuyLevel().
  void Start() {
    ClearCourse();
    Hover(0);
  }
  float Bloom() { return bird().postProcessingProfiler->bloomIntensity; }
  std::string Counter() { return TextOf("SlowMotionCounter"); }
  /// A pickup gives the charge, and the button is pressed.
  void TakeAndPress() {
    bird().SetSlowMotionPowerUpValue(true);
    // The button shows only once the scene has seen the charge, so frames must pass before the
    // click.
    Frames();
    Click("SlowMotionButton");
  }
};

struct LevelCase {
  int level;
  int seconds;
};

TEST_F(SlowMotion, TheButtonCountsTheBoughtSecondsDownAtScale07ThenEverythingIsBack) {
  for (const LevelCase& c : {LevelCase{0, 3}, LevelCase{2, 7}}) {
    SCOPED_TRACE(c.level);
    BuyLevel(EPowerUps::SlowMotionTime, c.level);
    Start();
    FourCircle::powerUpIsInScene = true;  // the pickup that gave the charge
    bird().SetSlowMotionPowerUpValue(true);
    Frames();
    EXPECT_TRUE(Shown("SlowMotionButton"));
    EXPECT_EQ(Counter(), std::to_string(c.seconds));
    // Both level cases run in one test, so the sound is counted from here and not from zero.
    const int sounds = Played("slowMotionSfx");
    Click("SlowMotionButton");
    EXPECT_FLOAT_EQ(Time::TimeScale(), 0.7f);
    EXPECT_FLOAT_EQ(Bloom(), 5);
    EXPECT_EQ(Played("slowMotionSfx"), sounds + 1);

    std::vector<std::string> shown;
    for (int second = 0; second < c.seconds; ++second) {
      // Reading in the middle of each second keeps clear of the moment the number changes: with 3
      // seconds the samples at 0.5, 1.5 and 2.5 give 3, 2 and 1.
      Seconds(0.5);
      shown.push_back(Counter());
      Seconds(0.5);
    }
    std::vector<std::string> expected;
    for (int s = c.seconds; s >= 1; --s) expected.push_back(std::to_string(s));
    EXPECT_EQ(shown, expected);

    // The loop stops right at the end of the countdown, so a little more time carries it past.
    Seconds(0.1);
    EXPECT_FALSE(Shown("SlowMotionButton"));
    EXPECT_EQ(Counter(), std::to_string(c.seconds));
    EXPECT_FLOAT_EQ(Time::TimeScale(), 1);
    EXPECT_FLOAT_EQ(Bloom(), 1);
    EXPECT_FALSE(bird().GetSlowMotionPowerUpValue());
    EXPECT_FALSE(FourCircle::powerUpIsInScene);
  }
}

TEST_F(SlowMotion, PressingAgainWhileItRunsChangesNothing) {
  TakeAndPress();
  Seconds(1.5);
  bird().EnableSlowMotionPowerUp();
  EXPECT_EQ(Played("slowMotionSfx"), 1);
  // That makes 3.1 seconds in all. Had the second press restarted the countdown at 1.5, it would
  // still have 1.4 seconds to run here.
  Seconds(1.6);  // three seconds from the first press
  EXPECT_FLOAT_EQ(Time::TimeScale(), 1);
  EXPECT_FALSE(Shown("SlowMotionButton"));
}

TEST_F(SlowMotion, EndingWhilePlayStandsStillLeavesTheGameStillUntilItResumes) {
  TakeAndPress();
  manager().PauseGame();
  Seconds(3.5);  // the countdown runs on real time through the pause
  EXPECT_FALSE(Shown("SlowMotionButton"));
  EXPECT_FLOAT_EQ(Time::TimeScale(), 0);
  EXPECT_FLOAT_EQ(Bloom(), 1);
  // PauseGame() toggles, so this call resumes. The scale returns to 1 and not 0.7 because the
  // effect ended during the pause.
  manager().PauseGame();
  EXPECT_FLOAT_EQ(Time::TimeScale(), 1);
}

TEST_F(SlowMotion, ReplayingPutsTheSharedGlowBack) {
  TakeAndPress();
  // Taken before the replay, so the check reads the very profile the effect changed, whichever
  // bird is there afterwards.
  const std::shared_ptr<PostProcessingProfile> profile = bird().postProcessingProfiler;
  manager().ReplayGame();
  EXPECT_FLOAT_EQ(profile->bloomIntensity, 1);
  EXPECT_FLOAT_EQ(Time::TimeScale(), 1);
}

}  // namespace
}  // namespace plumora::test
