// The paged tutorial as a player goes through it, played through the game binary: from the
// menu's first-run question it hands over to the run, from the settings back to the menu.
#include <string>

#include "support/journey.h"

namespace plumora::test {
namespace {

constexpr const char* kTitles[] = {"TAP TO FLAP", "PASS YOUR COLOUR", "COLOURS CHANGE",
                                   "CHAIN COMBOS", "COLLECT COINS", "POWER-UPS"};

/// The six pages, each dumped once Next lights up and then turned with it.
std::string SixPages() {
  std::string script = "+2 wait nextButton 600\n";
  for (int page = 1; page <= 6; ++page) {
    script += "+0 dump {dir}/page" + std::to_string(page) + ".json\n+0 click nextButton\n";
    // Two frames on, the press has switched the button off until the next page has shown.
    if (page < 6) script += "+2 wait nextButton 300\n";
  }
  return script + "+60 dump {dir}/after.json\n";
}

class TutorialJourney : public Journey {
 protected:
  /// Each page's dump shows that page alone, with its title and the button's word.
  void ExpectSixPages();
};

void TutorialJourney::ExpectSixPages() {
  for (int page = 1; page <= 6; ++page) {
    SCOPED_TRACE(page);
    const nlohmann::json dump = Dump("page" + std::to_string(page) + ".json");
    EXPECT_EQ(dump["scene"], "TutorialGame");
    EXPECT_EQ(Widget(dump, "Page." + std::to_string(page) + "/Title")["text"], kTitles[page - 1]);
    for (int other = 1; other <= 6; ++other) {
      if (other != page) {
        EXPECT_FALSE(Visible(dump, "Page." + std::to_string(other) + "/Title")) << other;
      }
    }
    EXPECT_EQ(Widget(dump, page < 6 ? "nextButton/Caption" : "nextButton/DoneCaption")["text"],
              page < 6 ? "NEXT" : "GOT IT");
  }
}

TEST_F(TutorialJourney, YesToTheFirstRunQuestionPlaysTheSixPagesAndThenTheRun) {
  const GameRun run = Run(1500, R"(
1  wait OnPlayClicked
+1 click OnPlayClicked
+1 wait AskTutorialPress.true
+1 click AskTutorialPress.true
)" + SixPages());
  ExpectSixPages();
  EXPECT_EQ(Dump("after.json")["scene"], "Game");
}

TEST_F(TutorialJourney, FromTheSettingsTheSixPagesLeadBackToTheMenu) {
  const GameRun run = Run(1500, R"(
1  wait SelectSettings
+1 click SelectSettings
+1 wait OpenTutorialPanel
+1 click OpenTutorialPanel
+1 wait OnEnableTutorialClicked
+1 click OnEnableTutorialClicked
)" + SixPages());
  ExpectSixPages();
  EXPECT_EQ(Dump("after.json")["scene"], "Menu");
}

TEST_F(TutorialJourney, SkipAndEscapeLeaveAtOnce) {
  for (const char* leave : {"click GoToNextScene", "key escape"}) {
    SCOPED_TRACE(leave);
    EXPECT_EQ(Run(30, std::string("5 ") + leave + "\n", {"--scene", "TutorialGame"}).line["scene"], "Menu");
  }
}

}  // namespace
}  // namespace plumora::test
