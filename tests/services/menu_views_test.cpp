// The menu's ranking and awards buttons open the game services' views over the menu, which
// take every touch and key until they are closed.
#include <gtest/gtest.h>

#include <string>

#include "common/settings_keys.h"
#include "platform/log/log.h"
#include "platform/native/native_services.h"
#include "platform/script/input_actions.h"
#include "platform/storage/stored_settings.h"
#include "platform/ui/text.h"
#include "support/fresh_progress.h"
#include "support/scene_harness.h"

namespace plumora::test {
namespace {

class MenuViews : public ::testing::Test, public SceneHarness {
 protected:
  void SetUp() override {
    StoredSettings::Set(keys::reviewed, 1);
    Restart();
    LoadScene("Menu");
    Seconds(0.2);  // the start's sign-in has answered
    Log::ClearCapture();
  }
  void Key(plumora::Key key) {
    input().TapKey(key);
    Frames(2);
  }
  /// The text `name` in the row `row` of the open view's list.
  std::string RowText(const std::string& row, const std::string& name) {
    for (Transform* child : Object(row).transform().Children()) {
      const auto* text = child->gameObject().GetComponent<Text>();
      if (child->gameObject().Name() == name && text != nullptr) return text->GetText();
    }
    ADD_FAILURE() << "no text " << name << " in " << row;
    return {};
  }

  FreshProgress progress_;
};

TEST_F(MenuViews, TheAwardsButtonOpensTheAchievementsOverTheMenuUntilTheyAreClosed) {
  ASSERT_TRUE(Click("ShowAchievements"));
  ASSERT_TRUE(Wait("CloseAchievementsView"));
  EXPECT_EQ(RowText("Achievement.0", "Title"), "Fledgling");
  EXPECT_EQ(RowText("Achievement.0", "Description"), "Flap 100 times");
  EXPECT_EQ(RowText("Achievement.0", "Percentage"), "0%");
  EXPECT_EQ(TextOf("Summary"), "0 of 20 unlocked");

  // The menu under it takes neither touches nor keys: Enter would start a run.
  const ActionResult covered = actions().Click("ShowPowerUps.true");
  EXPECT_FALSE(covered.Ok());
  EXPECT_NE(covered.error.find("covered"), std::string::npos) << covered.error;
  Key(plumora::Key::Return);
  EXPECT_FALSE(Shown("askTutorialPanel"));
  EXPECT_EQ(engine().ActiveScene(), "Menu");

  Key(plumora::Key::Escape);
  EXPECT_FALSE(NativeServices::ViewShowing());
  EXPECT_EQ(engine().Find("AchievementsView"), nullptr);
  EXPECT_TRUE(Log::Contains(LogLevel::Info, "Achievements view dismissed."));
  Key(plumora::Key::Return);
  EXPECT_TRUE(Shown("askTutorialPanel")) << "the keys are the menu's again";
}

TEST_F(MenuViews, TheRankingButtonShowsTheStoredBestAndEachBoardUnderItsTab) {
  StoredSettings::Set(keys::Highscore, 1234);
  ASSERT_TRUE(Click("ShowLeaderboard"));
  ASSERT_TRUE(Wait("CloseLeaderboardView"));
  EXPECT_EQ(RowText("Score.0", "Score"), "1'234");
  EXPECT_TRUE(Shown("Board.0"));
  EXPECT_FALSE(Shown("Board.1"));

  Seconds(0.3);  // the sheet has risen into place
  ASSERT_TRUE(Click("Tab.SwishHighScore"));
  EXPECT_FALSE(Shown("Board.0"));
  EXPECT_TRUE(Shown("EmptyTitle")) << "nothing is ever sent to the swish board";

  ASSERT_TRUE(Click("CloseLeaderboardView"));
  Frames(1);
  EXPECT_FALSE(NativeServices::ViewShowing());
  EXPECT_TRUE(Log::Contains(LogLevel::Info, "Leaderboard view dismissed."));
  EXPECT_TRUE(Log::Contains(LogLevel::Info, "Error= NULL."));
}

}  // namespace
}  // namespace plumora::test
