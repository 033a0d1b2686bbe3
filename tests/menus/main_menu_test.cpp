// The main menu in the real "Menu" scene: the coin count, the celebrated high score, Play
// and its question, the ways out, and the keys.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/settings_keys.h"
#include "menus/menu_scene.h"
#include "menus/ui_manager.h"
#include "platform/log/log.h"
#include "platform/render/particle_system.h"
#include "platform/storage/stored_settings.h"
#include "platform/render/sprite.h"
#include "platform/time/clock.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "progress/main_game_manager.h"

namespace plumora::test {
namespace {

using MainMenu = MenuScene;

// Skin 7, the robot, has wings of its own; skin 3, the penguin, keeps the classic wings.
TEST_F(MainMenu, TheBirdWearsTheSelectedSkin) {
  struct Case {
    int skin;
    const char* body;
    const char* wings;
  };
  for (const Case& c : {Case{0, "art/skins/classic.svg", "art/bird/wing.svg"},
                        Case{7, "art/skins/robot.svg", "art/skins/robot_wing.svg"},
                        Case{3, "art/skins/penguin.svg", "art/bird/wing.svg"}}) {
    // Stored before Load() because the menu picks the skin up while it starts.
    StoredSettings::Set(keys::selectedSkin, c.skin);
    Load();
    const auto sprite = [&](std::string_view name) {
      return Object(name).GetComponent<Image>()->GetSprite()->Name();
    };
    EXPECT_EQ(sprite("completeBody"), c.body) << c.skin;
    EXPECT_EQ(sprite("leftWing"), c.wings) << c.skin;
    EXPECT_EQ(sprite("rightWing"), c.wings) << c.skin;
  }
}

TEST_F(MainMenu, ShowsTheStoredCoinsGroupedByThousands) {
  struct Case {
    int coins;
    const char* shown;
  };
  // 999 and 1000 sit on either side of the first separator; 1234567 needs two.
  for (const Case& c : {Case{0, "0"}, Case{999, "999"}, Case{1000, "1'000"}, Case{10000, "10'000"},
                        Case{1234567, "1'234'567"}}) {
    StoredSettings::Set(keys::currency, c.coins);
    Load();
    EXPECT_EQ(TextOf("currencyText"), c.shown) << c.coins;
  }
}

TEST_F(MainMenu, ANewBestCountsUpOnRealTimeOnceThenShowsGroupedAtItsSize) {
  StoredSettings::Set(keys::Highscore, 1000);
  // Done by hand and not through Load(), because the flag has to be set after the scene is there
  // and before the first frame, which uses it up.
  Restart();
  engine().LoadSceneNow("Menu");
  MainGameManager::instance->SetNewHighScoreHome(true);
  Frames();
  // The run froze the time on its game-over panel; the count goes on all the same.
  Time::SetTimeScale(0);
  EXPECT_FALSE(MainGameManager::instance->GetNewHighScoreHome());
  EXPECT_EQ(Played("record"), 1);
  EXPECT_TRUE(ui().highscoreParticles->IsPlaying());

  std::vector<int> counted;
  // The apostrophe appears only in the final grouped text, so it marks the end of the count. The
  // limit of 200 samples makes a stuck count fail and not hang.
  while (TextOf("highscore").find('\'') == std::string::npos && counted.size() < 200) {
    const std::string text = TextOf("highscore");
    ASSERT_EQ(text.rfind("Highscore: ", 0), 0u) << text;
    // "Highscore: " is 11 characters long, so the number starts at index 11.
    counted.push_back(std::stoi(text.substr(11)));
    Frames();
  }
  ASSERT_GT(counted.size(), 2u);
  EXPECT_TRUE(std::is_sorted(counted.begin(), counted.end()));
  EXPECT_LT(counted.front(), 1000);
  EXPECT_EQ(counted.back(), 1000) << "the last count is written without grouping";
  // One sample is taken per frame, so samples times kStep is the time the count took, with two
  // frames of tolerance. It also proves that the count ignores the time scale of 0.
  EXPECT_NEAR(static_cast<double>(counted.size()) * kStep, 2.0, 2 * kStep) << "two seconds of counting";
  EXPECT_EQ(TextOf("highscore"), "Highscore: 1'000");
  EXPECT_EQ(ui().highscore->FontSize(), 50);

  Load();  // back to the menu later: nothing to celebrate
  // Without a celebration the menu writes the stored number plainly, hence no apostrophe here.
  EXPECT_EQ(TextOf("highscore"), "Highscore: 1000");
  EXPECT_EQ(Played("record"), 0);
  EXPECT_FALSE(ui().highscoreParticles->IsPlaying());
}

TEST_F(MainMenu, ACountOfNoTimeWritesItsEndAtOnceAtTheSizeForItsLength) {
  Ref<Text> field = ui().highscore;
  // The end value must be there as soon as StartRoutine returns, so no frame is played before the
  // checks. Seven digits get size 45, where the four digits of the test above got 50.
  ui().StartRoutine(ui().IncreasingValueAnimation(0, 0, 1234567, field, "Best: "));
  EXPECT_EQ(field->GetText(), "Best: 1'234'567");
  EXPECT_EQ(field->FontSize(), 45) << "seven digits";
}

TEST_F(MainMenu, PlayAsksAFirstTimePlayerOnceAndNoStartsTheRun) {
  Press("OnPlayClicked");
  EXPECT_TRUE(Shown("askTutorialPanel"));
  EXPECT_EQ(engine().ActiveScene(), "Menu");
  // The part after the dot is the button's answer. "false" goes straight to the run and still
  // marks the question as asked.
  Press("AskTutorialPress.false");
  EXPECT_EQ(engine().ActiveScene(), "Game");
  EXPECT_EQ(StoredSettings::Get(keys::first_tutorial), 1);

  // Load() builds a new engine but keeps the stored settings, so this second Play sees the
  // question as answered.
  Load();
  Press("OnPlayClicked");
  EXPECT_EQ(engine().ActiveScene(), "Game") << "no question the second time";
}

int CapturedErrors() {
  // Counts since the capture was last cleared, which MenuScene::Load does, so errors from an
  // earlier load are not included.
  int errors = 0;
  for (const LogLine& line : Log::Captured()) errors += line.level == LogLevel::Error ? 1 : 0;
  return errors;
}

// The tutorial scene comes with the tutorials; until it is there, asking for it is one error
// line and the menu stays.
void ExpectTutorialAskedFor(Engine& engine) {
  if (engine.HasScene("TutorialGame")) {
    EXPECT_EQ(engine.ActiveScene(), "TutorialGame");
  } else {
    EXPECT_EQ(engine.ActiveScene(), "Menu");
    EXPECT_EQ(CapturedErrors(), 1) << "the missing scene is one error line";
  }
}

TEST_F(MainMenu, YesHandsTheTutorialOnToTheRun) {
  Press("OnPlayClicked");
  Press("AskTutorialPress.true");
  EXPECT_TRUE(MainGameManager::instance->tutorialForGameScene);
  EXPECT_EQ(StoredSettings::Get(keys::first_tutorial), 1);
  ExpectTutorialAskedFor(engine());
}

TEST_F(MainMenu, TheTutorialFromTheSettingsReturnsToTheMenu) {
  // Set to true first, so that the false checked below can only come from the button and not from
  // a default.
  MainGameManager::instance->tutorialForGameScene = true;
  Press("SelectSettings");
  Press("OpenTutorialPanel");
  Press("OnEnableTutorialClicked");
  EXPECT_FALSE(MainGameManager::instance->tutorialForGameScene);
  EXPECT_EQ(StoredSettings::Get(keys::first_tutorial), 0) << "the first-run question is still to come";
  ExpectTutorialAskedFor(engine());
}

TEST_F(MainMenu, ScoresButtonOpensTheScoreBoard) {
  Press("OnLeaderboardClicked");
  Frames(1);
  EXPECT_EQ(engine().ActiveScene(), "Leaderboard");
  // The click is still counted although the scene has changed since.
  EXPECT_EQ(Played("ui_sound"), 1);
}

TEST_F(MainMenu, LevelsButtonOpensTheLevelSelector) {
  Press("OnLevelsClicked");
  Frames(1);
  EXPECT_EQ(engine().ActiveScene(), "LevelSelector");
  EXPECT_EQ(Played("ui_sound"), 1);
}

TEST_F(MainMenu, EscapeClosesTheTopPanelAndEnterConfirms) {
  // On the bare menu, Enter acts as Play and so brings up the first-time question.
  Key(plumora::Key::Return);
  EXPECT_TRUE(Shown("askTutorialPanel")) << "Enter plays";
  Key(plumora::Key::Escape);
  EXPECT_FALSE(Shown("askTutorialPanel"));

  Press("SelectSettings");
  Press("OnEnableAboutClicked");
  Key(plumora::Key::Escape);
  EXPECT_FALSE(Shown("aboutPanel"));
  EXPECT_TRUE(Shown("settingsPanel")) << "one panel a key";
  // Back closes a panel just as Escape does. Settings lay under About, so it takes this second key
  // to close it.
  Key(plumora::Key::Back);
  EXPECT_FALSE(Shown("settingsPanel"));
  Key(plumora::Key::Escape);
  EXPECT_EQ(engine().ActiveScene(), "Menu") << "the main screen has nowhere further back";
}

TEST_F(MainMenu, TheSettingsPanelsOpenAndCloseWithTheirButtons) {
  struct Case {
    const char* open;
    const char* panel;
    const char* close;
  };
  Press("SelectSettings");
  for (const Case& c : {Case{"OpenTutorialPanel", "tutorialPanel", "OnDisableTutorialClicked"},
                        Case{"OnEnableAboutClicked", "aboutPanel", "OnDisableAboutClicked"},
                        Case{"OnEnableContactClicked", "contactPanel", "OnDisableContactClicked"}}) {
    Press(c.open);
    EXPECT_TRUE(Shown(c.panel)) << c.panel;
    Press(c.close);
    EXPECT_FALSE(Shown(c.panel)) << c.panel;
    // Closing an inner panel must leave the settings open; the next case needs them, since Press
    // only works on a visible widget.
    EXPECT_TRUE(Shown("settingsPanel"));
  }
  Press("DeselectSettings");
  EXPECT_FALSE(Shown("settingsPanel"));
}

}  // namespace
}  // namespace plumora::test
