// Videos through the game binary, as a tester drives it from outside.
#include <string>

#include "support/journey.h"

namespace plumora::test {
namespace {

// Plays a run to its game over panel, watches the offered video and compares the dumps taken
// before, during and after it.
TEST_F(Journey, ARunsCoinsAreDoubledThroughAWatchedVideo) {
  const GameRun played = Run(14000, R"(
1   wait gameOverPanel/doubleCoinVideoButton 12000
+90 dump {dir}/offer.json        # the panel has counted its numbers
+1  click gameOverPanel/doubleCoinVideoButton
+1  wait adSkipButton
+60 dump {dir}/video.json
+1  wait adCloseButton 600
+1  click adCloseButton
+90 dump {dir}/doubled.json
)",
                            {"--scene", "Game", "--autopilot", "--seed", "2"});
  const nlohmann::json offer = Dump("offer.json");
  // The count before the video is the base for the checks below. It must be above 0, since twice 0
  // would pass without any doubling.
  const int coins = std::stoi(Widget(offer, "newCollectedCoin_Ref")["text"].get<std::string>());
  ASSERT_GT(coins, 0) << "the autopilot should have collected coins before dying";

  const nlohmann::json video = Dump("video.json");
  EXPECT_TRUE(Visible(video, "adBackdrop"));
  EXPECT_TRUE(Visible(video, "adCountdownText"));
  EXPECT_FALSE(Visible(video, "adCloseButton")) << "closable before the video's end";

  const nlohmann::json doubled = Dump("doubled.json");
  EXPECT_FALSE(Visible(doubled, "adBackdrop"));
  EXPECT_FALSE(Visible(doubled, "doubleCoinVideoButton"));
  EXPECT_EQ(Widget(doubled, "newCollectedCoin_Ref")["text"], std::to_string(2 * coins));
  // The run's own line keeps the single count while panel and stored currency show the double: 15
  // coins give 15 here and 30 there. The exact match also needs a stored currency that starts at
  // 0.
  EXPECT_EQ(played.line["coins"], coins);
  EXPECT_EQ(played.line["stored"]["currency"], 2 * coins) << "the run's coins, twice";
  EXPECT_NE(played.process.err.find("Video completed - Offer a reward to the player"), std::string::npos);
}

}  // namespace
}  // namespace plumora::test
