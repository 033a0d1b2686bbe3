// The paged tutorial as a player goes through it, played through the game binary. Started on
// its own, as from the settings, it hands over to the menu.
#include <string>

#include "journey.h"

namespace plumora::test {
namespace {

using TutorialJourney = Journey;

constexpr const char* kTitles[] = {"TAP TO FLAP", "PASS YOUR COLOUR", "COLOURS CHANGE",
                                   "CHAIN COMBOS", "COLLECT COINS", "POWER-UPS"};

/// Where a hand-over to the menu lands: the menu, or, before the menu exists, the tutorial
/// itself after one error line.
void ExpectMenu(const nlohmann::json& line, const ProcessResult& run) {
  if (HasScene("Menu")) {
    EXPECT_EQ(line["scene"], "Menu");
  } else {
    EXPECT_EQ(line["scene"], "TutorialGame");
    EXPECT_NE(run.err.find("scene: no scene named \"Menu\" is registered"), std::string::npos) << run.err;
  }
}

TEST_F(TutorialJourney, PlaysAllSixPagesOneAfterAnotherAndHandsOver) {
  std::filesystem::create_directories(Data());
  std::string script = "1 wait nextButton\n";
  for (int page = 1; page <= 6; ++page) {
    script += "+0 dump " + File("page" + std::to_string(page) + ".json") + "\n+0 click nextButton\n";
    // Two frames on, the press has switched the button off until the next page has shown.
    if (page < 6) script += "+2 wait nextButton 300\n";
  }
  const ProcessResult run = Play("TutorialGame", 900, script);
  ASSERT_EQ(run.exitCode, 0) << run.err;
  for (int page = 1; page <= 6; ++page) {
    SCOPED_TRACE(page);
    const nlohmann::json dump = ReadDump(File("page" + std::to_string(page) + ".json"));
    const std::string title = "Page." + std::to_string(page) + "/Title";
    EXPECT_EQ(Visible(dump, title).value_or(nlohmann::json{})["text"], kTitles[page - 1]);
    for (int other = 1; other <= 6; ++other) {
      if (other != page) {
        EXPECT_FALSE(Visible(dump, "Page." + std::to_string(other) + "/Title")) << other;
      }
    }
    EXPECT_EQ(Visible(dump, "nextButton/" + std::string(page < 6 ? "Caption" : "DoneCaption"))
                  .value_or(nlohmann::json{})["text"],
              page < 6 ? "NEXT" : "GOT IT");
  }
  ExpectMenu(line, run);
}

TEST_F(TutorialJourney, SkipAndEscapeLeaveAtOnce) {
  for (const char* leave : {"click GoToNextScene", "key escape"}) {
    SCOPED_TRACE(leave);
    std::filesystem::create_directories(Data());
    const ProcessResult run = Play("TutorialGame", 30, std::string("5 ") + leave + "\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ExpectMenu(line, run);
  }
}

}  // namespace
}  // namespace plumora::test
