// The paged tutorial on its real scene: the pages turn one at a time, each once Next has lit
// up, and after the last the tutorial hands over as the progress store's flag says.
#include <gtest/gtest.h>

#include <string>

#include "platform/anim/animator.h"
#include "platform/core/engine.h"
#include "platform/ui/button.h"
#include "progress/main_game_manager.h"
#include "progress/tutorial_pages.h"
#include "support/fresh_progress.h"
#include "support/scene_harness.h"

namespace plumora::test {
namespace {

constexpr double kFrame = 1.0 / 60.0;
/// Longer than a turn of the page and its lesson, before Next lights up.
constexpr int kPageFrames = 150;

class Tutorial : public ::testing::Test, public SceneHarness {
 protected:
  void SetUp() override { LoadScene("TutorialGame"); }

  TutorialPages& pages() { return *engine().FindObjectOfType<TutorialPages>(); }
  Button& next() { return *pages().nextButton.Get(); }
  const std::string& State() { return pages().animator->CurrentStateName(); }

  /// Waits, a frame at a time, until Next takes taps; false when it never does.
  bool WaitForNext() {
    for (int frame = 0; frame < kPageFrames; ++frame) {
      if (next().IsInteractable()) return true;
      Frames(1, kFrame);
    }
    return next().IsInteractable();
  }
  void PressNext() {
    ASSERT_TRUE(WaitForNext()) << "on page " << pages().screenPage;
    Click("nextButton");
  }

  FreshProgress progress_;
};

TEST_F(Tutorial, OpensOnPageOneWithNextOffUntilThePageHasShownItself) {
  EXPECT_EQ(pages().screenPage, 1);
  EXPECT_EQ(State(), "InPage1");
  EXPECT_FALSE(next().IsInteractable());
  Frames(30, kFrame);
  EXPECT_FALSE(next().IsInteractable()) << "half a second in, the lesson is still showing";
  ASSERT_TRUE(WaitForNext());
  Frames(1, kFrame);  // the button's animator hears the trigger in the frame after
  EXPECT_EQ(pages().nextButtonAnimator->CurrentStateName(), "Blink");
  EXPECT_TRUE(Shown("Page.1"));
  EXPECT_FALSE(Shown("Page.2"));
}

TEST_F(Tutorial, TwoQuickPressesTurnOnePage) {
  PressNext();
  Click("nextButton");
  EXPECT_EQ(pages().screenPage, 2);
  EXPECT_EQ(State(), "MovePage1");
  EXPECT_EQ(Played("ui_sound"), 1);
  EXPECT_EQ(pages().nextButtonAnimator->CurrentStateName(), "Idle");
  Frames(kPageFrames, kFrame);
  EXPECT_TRUE(Shown("Page.2"));
  EXPECT_FALSE(Shown("Page.1"));
}

TEST_F(Tutorial, NextOnceMoreOnTheLastPageMovesItAgainAndStaysThere) {
  for (int page = 1; page <= 5; ++page) PressNext();
  EXPECT_EQ(pages().screenPage, 6);
  PressNext();
  EXPECT_EQ(State(), "MovePage6");
  pages().BlinkNextButton();
  Click("nextButton");
  EXPECT_EQ(pages().screenPage, 6);
  EXPECT_EQ(State(), "MovePage6");
  EXPECT_LT(pages().animator->StateTime(), 0.1f) << "the last page's move started again";
}

TEST_F(Tutorial, AfterTheLastPageItHandsOverToTheRunOrTheMenuAsTheFlagSays) {
  for (const bool fromPlay : {true, false}) {
    SCOPED_TRACE(fromPlay);
    Restart();
    LoadScene("TutorialGame");
    MainGameManager::instance->tutorialForGameScene = fromPlay;
    for (int page = 1; page <= 6; ++page) PressNext();
    Frames(60, kFrame);
    EXPECT_EQ(engine().ActiveScene(), fromPlay ? "Game" : "Menu");
    EXPECT_EQ(MainGameManager::instance->tutorialForGameScene, fromPlay) << "the flag is the menu's to change";
  }
}

}  // namespace
}  // namespace plumora::test
