// The game services through the game binary, as a tester drives it: a run, then the menu's
// awards and ranking views; the "/achievements" file read by .NET's own BinaryFormatter (mono)
// and a file .NET wrote read by the game and its save tool; the game offline.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "common/my_utils.h"
#include "services/achievement_file.h"
#include "support/file_bytes.h"
#include "support/journey.h"
#include "support/run_process.h"

namespace plumora::test {
namespace {

namespace fs = std::filesystem;

const fs::path kFixtures = fs::path(PLUMORA_TEST_DIR) / "nrbf/fixtures";

/// The list in the "/achievements" file of `data`, as the game reads it.
AchievementsData ListIn(const fs::path& data) {
  const std::string bytes = ReadBytes(data / "achievements");
  AchievementFileRead read = ReadAchievementFile(std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
  EXPECT_TRUE(read.data) << read.error;
  return read.data.value_or(AchievementsData{});
}

/// The list as the fixtures' describe.sh prints what BinaryFormatter read.
std::string Described(const AchievementsData& data) {
  std::string text;
  for (const Achievement& a : data.achievements) {
    text += "\"" + a.GlobalID + "\" " + std::to_string(a.NumberOfStepsToDo) + " " + std::to_string(a.NumberOfStepsDone) + ";";
  }
  return text;
}

/// How the achievements view writes a percentage: a tenth at most, none when whole.
std::string PercentText(double percentage) {
  const double tenths = std::floor(percentage * 10) / 10;
  char text[16];
  std::snprintf(text, sizeof text, tenths == std::floor(tenths) ? "%.0f%%" : "%.1f%%", tenths);
  return text;
}

TEST_F(Journey, AfterARunTheAwardsShowItsFlapsAndTheRankingItsScore) {
  const GameRun played = Run(14000, R"(
1   wait OnPlayClicked
+1  click OnPlayClicked
+1  wait AskTutorialPress.false
+0  click AskTutorialPress.false
+1  wait gameOverPanel/GoToMainMenu 12000
+150 dump {dir}/over.json
+1  click gameOverPanel/GoToMainMenu
+1  wait ShowAchievements
+1  click ShowAchievements
+1  wait CloseAchievementsView
+30 dump {dir}/awards.json
+0  shot {dir}/awards.png
+0  click CloseAchievementsView
+2  click ShowLeaderboard
+1  wait CloseLeaderboardView
+30 dump {dir}/ranking.json
+0  shot {dir}/ranking.png
)",
                            {"--autopilot", "--seed", "2"});
  const int score = std::stoi(Widget(Dump("over.json"), "score_GameOver_Ref")["text"].get<std::string>());
  ASSERT_GT(score, 0);
  EXPECT_EQ(played.line["stored"]["Highscore"], score);

  // No flap after the run: what the file kept at the quit is what the view showed.
  const AchievementsData list = ListIn(Data());
  ASSERT_EQ(list.achievements.size(), 20u);
  // The longest flap achievement counts every flap; the others stop at their end.
  const int flaps = list.achievements[3].NumberOfStepsDone;
  ASSERT_GT(flaps, 0) << "the autopilot flew by flapping";
  const nlohmann::json awards = Dump("awards.json");
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    const Achievement& flap = list.achievements[static_cast<std::size_t>(i)];
    EXPECT_EQ(flap.NumberOfStepsDone, std::min(flaps, flap.NumberOfStepsToDo)) << "each flap counted for each";
    const double share = std::min(1.0, static_cast<double>(flaps) / flap.NumberOfStepsToDo);
    const std::string row = "Achievement." + std::to_string(i);
    EXPECT_NEAR(Widget(awards, row + "/Progress")["value"].get<double>(), share, 1e-4);
    EXPECT_EQ(Widget(awards, row + "/Percentage")["text"], PercentText(100 * share));
  }
  EXPECT_EQ(Widget(Dump("ranking.json"), "Score.0/Score")["text"], MyUtils::NiceFormatNumbers(std::to_string(score)));
  for (const char* picture : {"awards.png", "ranking.png"}) EXPECT_GT(fs::file_size(Folder() / picture), 50'000u) << picture;
  EXPECT_NE(played.process.err.find("Achievements view dismissed."), std::string::npos);
}

// The file the game writes after a run of flaps and combos is read by .NET's BinaryFormatter
// to the very values the game holds, and by the save tool.
TEST_F(Journey, TheAchievementsFileOfARunReadsInDotNetToTheSameValues) {
  Run(3000, "", {"--scene", "Game", "--autopilot", "--seed", "3"});
  const AchievementsData list = ListIn(Data());
  ASSERT_EQ(list.achievements.size(), 20u);
  EXPECT_GT(list.achievements[0].NumberOfStepsDone, 0) << "flaps";
  EXPECT_GT(list.achievements[5].NumberOfStepsDone, 0) << "a combo";
  const ProcessResult mono = RunProcess((kFixtures / "describe.sh").string(), {(Data() / "achievements").string()});
  ASSERT_EQ(mono.exitCode, 0) << mono.err;
  EXPECT_EQ(mono.out, Described(list));

  const ProcessResult dump = RunProcess(PLUMORA_SAVE_TOOL, {"dump", (Data() / "achievements").string()});
  ASSERT_EQ(dump.exitCode, 0) << dump.err;
  const nlohmann::json records = nlohmann::json::parse(dump.out)["root"]["members"]["achievements"];
  ASSERT_EQ(records.size(), 20u);
  EXPECT_EQ(records[0]["members"]["NumberOfStepsDone"], list.achievements[0].NumberOfStepsDone);
  EXPECT_EQ(records[5]["members"]["GlobalID"], "achievement_combo3");
}

// A list .NET wrote (37 flaps, some combos and upgrades) is the player's: the game shows it,
// saves it back byte for byte as it was, and the save tool reads it the same.
TEST_F(Journey, AFileDotNetWroteReadsInTheGameAndInTheSaveTool) {
  fs::create_directories(Data());
  fs::copy_file(kFixtures / "achievements.bin", Data() / "achievements");
  Run(120, R"(
20  click ShowAchievements
+1  wait CloseAchievementsView
+30 dump {dir}/awards.json
)");
  const nlohmann::json awards = Dump("awards.json");
  EXPECT_EQ(Widget(awards, "Summary")["text"], "2 of 20 unlocked");
  const std::pair<const char*, const char*> shown[] = {
      {"Achievement.0", "37%"}, {"Achievement.1", "3.7%"}, {"Achievement.4", "100%"}, {"Achievement.5", "66.6%"}};
  for (const auto& [row, percent] : shown) EXPECT_EQ(Widget(awards, std::string(row) + "/Percentage")["text"], percent) << row;
  EXPECT_EQ(ReadBytes(Data() / "achievements"), ReadBytes(kFixtures / "achievements.bin"));

  const ProcessResult check = RunProcess(PLUMORA_SAVE_TOOL, {"check", (Data() / "achievements").string()});
  EXPECT_EQ(check.exitCode, 0);
  EXPECT_NE(check.out.find("readable achievement list"), std::string::npos) << check.out;
  const ProcessResult dump = RunProcess(PLUMORA_SAVE_TOOL, {"dump", (Data() / "achievements").string()});
  const nlohmann::json first = nlohmann::json::parse(dump.out)["root"]["members"]["achievements"][0]["members"];
  EXPECT_EQ(first, (nlohmann::json{{"GlobalID", "achievement_flap100"}, {"NumberOfStepsToDo", 100}, {"NumberOfStepsDone", 37}}));
}

TEST_F(Journey, OfflineTheSignInFailsTheViewsStayShutAndTheMenuPlaysOn) {
  const GameRun played = Run(120, R"(
20  click ShowLeaderboard
+10 click ShowAchievements
+10 dump {dir}/menu.json
+0  click OnPlayClicked
+10 dump {dir}/asked.json
)",
                             {"--native", "offline"});
  EXPECT_NE(played.process.err.find("Sign-In Failed with error the game services cannot be reached (offline)"),
            std::string::npos)
      << played.process.err;
  const nlohmann::json menu = Dump("menu.json");
  EXPECT_FALSE(Visible(menu, "CloseLeaderboardView"));
  EXPECT_FALSE(Visible(menu, "CloseAchievementsView"));
  EXPECT_TRUE(Visible(Dump("asked.json"), "askTutorialPanel"));
}

}  // namespace
}  // namespace plumora::test
