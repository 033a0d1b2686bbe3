// The menu's journeys through the game binary, from a first start on.
#include <string>

#include "common/my_utils.h"
#include "common/theme.h"
#include "support/journey.h"

namespace plumora::test {
namespace {

// The colour `widget` is drawn in.
void ExpectColor(const nlohmann::json& widget, Color color) {
  // A missing widget ends this helper here and records a failure, before its colour is read. The
  // caller carries on with its next check.
  ASSERT_TRUE(widget.is_object());
  const float expected[] = {color.r, color.g, color.b};
  for (int channel = 0; channel < 3; ++channel) {
    // Only red, green and blue are compared, not alpha. The tolerance absorbs rounding in the
    // dump.
    EXPECT_NEAR(widget["color"][channel].get<double>(), expected[channel], 0.01) << widget;
  }
}

// The music control's icon, label and slider fill: grey when off; white, and the fill its
// accent, when on.
void ExpectMusicLook(const nlohmann::json& dump, bool on) {
  const Theme& theme = GetTheme();
  ExpectColor(Widget(dump, "musicImage"), on ? theme.text : theme.controlOff);
  ExpectColor(Widget(dump, "musicText"), on ? theme.text : theme.controlOff);
  ExpectColor(Widget(dump, "musicSliderFill"), on ? theme.accent : theme.controlOff);
  // The slider must also refuse input while the music is off, not just look grey.
  EXPECT_EQ(Widget(dump, "musicSlider")["interactable"], on);
}

TEST_F(Journey, AFirstRunFromTheMenuEndsBackOnItWithItsScoreAndCoins) {
  // The 14000 frames have to hold the 12000 allowed for reaching the game-over panel, both pauses
  // of 150 and the clicks between. The seed is fixed so that the autopilot's run does not hang on
  // chance.
  const GameRun played = Run(14000, R"(
1   wait OnPlayClicked
+0  dump {dir}/first.json
+1  click OnPlayClicked
+1  wait AskTutorialPress.false
+0  dump {dir}/asked.json
+0  click AskTutorialPress.false
+1  wait gameOverPanel/GoToMainMenu 12000
+150 dump {dir}/over.json        # the panel has counted its numbers
+1  click gameOverPanel/GoToMainMenu
+1  wait OnPlayClicked
+150 dump {dir}/back.json        # the new best has been celebrated
)",
                            {"--autopilot", "--seed", "2"});
  const nlohmann::json first = Dump("first.json");
  EXPECT_EQ(first["scene"], "Menu") << "the game opens in the menu";
  EXPECT_EQ(Widget(first, "highscore")["text"], "Highscore: 0");
  EXPECT_EQ(Widget(first, "currencyText")["text"], "0");
  EXPECT_TRUE(Visible(Dump("asked.json"), "askTutorialPanel"));

  const nlohmann::json over = Dump("over.json");
  EXPECT_EQ(over["scene"], "Game");
  // The numbers are read from the panel and not written into the test, so a change in how the
  // autopilot plays does not break it. The same two values must then turn up in the menu and in
  // the stored progress.
  const int score = std::stoi(Widget(over, "score_GameOver_Ref")["text"].get<std::string>());
  const int coins = std::stoi(Widget(over, "newCollectedCoin_Ref")["text"].get<std::string>());
  // A score of 0 would look the same as the menu's first display, and the checks below would prove
  // nothing.
  ASSERT_GT(score, 0) << "the autopilot should have scored before dying";
  ASSERT_GT(coins, 0);

  const nlohmann::json back = Dump("back.json");
  EXPECT_EQ(back["scene"], "Menu");
  // The menu groups by thousands, so the plain number goes through the same formatter before it is
  // compared.
  EXPECT_EQ(Widget(back, "highscore")["text"], "Highscore: " + MyUtils::NiceFormatNumbers(std::to_string(score)));
  EXPECT_EQ(Widget(back, "currencyText")["text"], MyUtils::NiceFormatNumbers(std::to_string(coins)));
  const nlohmann::json& stored = played.line["stored"];
  EXPECT_EQ(stored["Highscore"], score);
  EXPECT_EQ(stored["currency"], coins);
  EXPECT_EQ(stored["first_tutorial"], 1) << "the question was answered";
}

TEST_F(Journey, MusicTurnedOffStaysOffAndGreyAfterARestart) {
  const GameRun off = Run(60, R"(
2   click SelectSettings
+20 dump {dir}/on.json
+1  click ToggleBackgroundMusic
+20 dump {dir}/off.json
)");
  ExpectMusicLook(Dump("on.json"), true);
  const nlohmann::json muted = Dump("off.json");
  ExpectMusicLook(muted, false);
  EXPECT_EQ(Widget(muted, "musicImage")["sprite"], "art/ui/icon_music_off.svg");
  EXPECT_NE(off.process.err.find("Toggle music, music muted state: True"), std::string::npos) << off.process.err;
  // The stored value is 1 when the music is muted, the reverse of what the key's name suggests.
  EXPECT_EQ(off.line["stored"]["music"], 1);

  // The next start, in the menu and in the run's pause panel.
  Run(60, R"(
2   click SelectSettings
+20 dump {dir}/restarted.json
)");
  ExpectMusicLook(Dump("restarted.json"), false);
  // This run opens the game scene directly, and Escape brings up the pause panel. Its music
  // control uses the same widget names, so the same helper checks it.
  Run(60, R"(
5   key escape
+20 dump {dir}/paused.json
)",
      {"--scene", "Game"});
  ExpectMusicLook(Dump("paused.json"), false);
}

TEST_F(Journey, TheFifthStartAsksForAReviewAndNoMeansNeverAgain) {
  // Each Run is a start of its own on the same data directory, so the stored start count goes from
  // 1 to 4 here and the question stays away.
  for (int start = 1; start <= 4; ++start) {
    Run(3, "2 dump {dir}/start.json\n");
    EXPECT_FALSE(Visible(Dump("start.json"), "reviewReminder_Panel")) << "start " << start;
  }
  const GameRun fifth = Run(40, R"(
2   dump {dir}/fifth.json
+0  click NoButtonPressed
+20 dump {dir}/answered.json
)");
  EXPECT_TRUE(Visible(Dump("fifth.json"), "reviewReminder_Panel"));
  EXPECT_FALSE(Visible(Dump("answered.json"), "reviewReminder_Panel"));
  // Five starts are counted, the answer is stored, and the list of opened links is empty.
  EXPECT_EQ(fifth.line["stored"]["appAccesses"], 5);
  EXPECT_EQ(fifth.line["stored"]["reviewed"], 1);
  EXPECT_EQ(fifth.line["opened"], nlohmann::json::array()) << "no means no store page";

  // Jumps the count to 9, so the next start is the tenth without playing the four between. The
  // question would be due there, and the stored "no" keeps it away while the count still moves on
  // to 10.
  Store("appAccesses", 9);
  const GameRun tenth = Run(3, "2 dump {dir}/tenth.json\n");
  EXPECT_FALSE(Visible(Dump("tenth.json"), "reviewReminder_Panel"));
  EXPECT_EQ(tenth.line["stored"]["appAccesses"], 10);
}

}  // namespace
}  // namespace plumora::test
