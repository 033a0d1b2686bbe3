// The game as a player meets level mode, through the binary: the selector, a level played to
// its end by the autopilot, and back.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "support/run_process.h"
#include "support/temp_dir.h"

namespace plumora::test {
namespace {

using Json = nlohmann::json;

// Parses from the last line that starts with a brace, skipping log lines before it. When no
// newline precedes a brace, parsing starts at the beginning of the output. The object must stand
// on one line and end the output, as text after it makes the parser throw.
Json LastLine(const std::string& out) {
  const std::size_t start = out.rfind("\n{");
  return Json::parse(out.substr(start == std::string::npos ? 0 : start + 1));
}

TEST(LevelJourney, FromTheSelectorThroughLevelZeroAndBackUnlocksLevelOne) {
  TempDir dir;
  const std::string script = (dir / "journey.txt").string();
  const std::string dump = (dir / "selector.json").string();
  // The stream is a temporary that closes with this statement, so the script is complete before
  // the game reads it. The path after "dump" is the file read back below.
  std::ofstream(script) << "5 click ClickedOnLevelButton.0\n"
                           "+2 click descriptionLevelPanel/okButton\n"
                           "+1 wait completedPanel/okButton 3600\n"
                           "+70 click completedPanel/okButton\n"
                           "+5 dump " << dump << "\n";
  const ProcessResult run = RunProcess(PLUMORA_BINARY, {"--headless", "--scene", "LevelSelector", "--autopilot", "--frames",
                                                        "2400", "--data-dir", (dir / "data").string(), "--input", script});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const Json line = LastLine(run.out);
  EXPECT_EQ(line["scene"], "LevelSelector");
  // Each string has one character per level, with level 0 first: level 0 is done, and levels 0 and
  // 1 are unlocked.
  EXPECT_EQ(line["stored"]["doneLevels"], "100000000000");
  EXPECT_EQ(line["stored"]["unlockedLevels"], "110000000000");

  const Json screen = Json::parse(std::ifstream(dump));
  // Only listed widgets count as visible, so a misspelt path also gives false. The check that
  // button 1 has no lock therefore relies on its number being found under the same button.
  const auto visible = [&screen](const std::string& path) {
    for (const Json& w : screen["widgets"]) {
      if (w["path"] == path) return true;
    }
    return false;
  };
  EXPECT_EQ(screen["scene"], "LevelSelector");
  EXPECT_TRUE(visible("Canvas/listLevel/ClickedOnLevelButton.0/DoneMark"));
  EXPECT_TRUE(visible("Canvas/listLevel/ClickedOnLevelButton.1/Number"));
  EXPECT_FALSE(visible("Canvas/listLevel/ClickedOnLevelButton.1/Lock"));
  EXPECT_TRUE(visible("Canvas/listLevel/ClickedOnLevelButton.2/VideoIcon"));
}

// Every shipped level, from the command line on a fresh data directory, as a player who
// starts it there would: finished with the target met, and stored as finished.
class EveryLevel : public ::testing::TestWithParam<int> {};

TEST_P(EveryLevel, TheAutopilotFinishesItWithTheTargetMet) {
  const int level = GetParam();
  TempDir dir;
  // The level number serves as the scene name. The fixed seed and the fresh data directory keep
  // earlier runs and stored progress out of the result.
  const ProcessResult run = RunProcess(PLUMORA_BINARY, {"--headless", "--scene", std::to_string(level), "--autopilot", "--seed",
                                                        "1", "--frames", "7200", "--data-dir", dir.Path().string()});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const Json line = LastLine(run.out);
  EXPECT_TRUE(line["finished"].get<bool>());
  EXPECT_GE(line["score"].get<int>(), line["target"].get<int>());
  const std::string done = line["stored"]["doneLevels"];
  // Guards the indexing below: a string shorter than the level number would be read past its end.
  ASSERT_GT(done.size(), static_cast<std::size_t>(level));
  EXPECT_EQ(done[static_cast<std::size_t>(level)], '1') << done;
  // Exactly one mark may be set, since only this level was played on an empty store.
  EXPECT_EQ(std::count(done.begin(), done.end(), '1'), 1) << done;
}

// The upper bound is excluded, so this runs levels 0 to 11.
INSTANTIATE_TEST_SUITE_P(Shipped, EveryLevel, ::testing::Range(0, 12));

}  // namespace
}  // namespace plumora::test
