// Two copies of the game started on one data directory: one plays, the other says so and
// leaves, so no coin either of them earns is lost.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/storage/data_directory_lock.h"
#include "support/file_bytes.h"
#include "support/run_process.h"
#include "support/sql_file.h"
#include "support/temp_dir.h"

namespace plumora {
namespace {

using test::ChildProcess;
using test::ProcessResult;

constexpr const char* kBusy = "another copy of the game is using the data directory";

int StoredCoins(const test::TempDir& dir) {
  std::string text = test::QuerySql(dir / "settings.db", "SELECT value FROM settings WHERE key = 'currency'");
  return text.empty() ? 0 : std::stoi(text);
}

std::vector<std::string> GameArgs(const test::TempDir& dir, int seed) {
  // Long enough that both copies are surely up at the same time.
  return {"--headless", "--autopilot", "--scene", "Game", "--frames", "30000", "--seed", std::to_string(seed), "--data-dir",
          dir.Path().string()};
}

TEST(SharedDataDirectory, TwoGamesStartedTogetherLoseNoCoin) {
  test::TempDir dir;
  int expected = 0;
  for (int pair = 0; pair < 3; ++pair) {
    SCOPED_TRACE("pair " + std::to_string(pair));
    ChildProcess first(PLUMORA_BINARY, GameArgs(dir, 2 * pair + 1));
    ChildProcess second(PLUMORA_BINARY, GameArgs(dir, 2 * pair + 2));
    const ProcessResult results[] = {first.Wait(), second.Wait()};

    int played = 0;
    for (const ProcessResult& run : results) {
      if (run.exitCode == 0) {
        ++played;
        expected += nlohmann::json::parse(run.out)["coins"].get<int>();
        continue;
      }
      EXPECT_EQ(run.exitCode, 1) << run.err;
      EXPECT_TRUE(run.out.empty());
      EXPECT_NE(run.err.find(kBusy), std::string::npos) << run.err;
      EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << "one line: " << run.err;
    }
    EXPECT_EQ(played, 1) << "exactly one copy plays";
    EXPECT_EQ(StoredCoins(dir), expected);
  }
  EXPECT_GT(expected, 0) << "the runs should have earned coins";
}

// Every file of the directory with its bytes.
std::map<std::string, std::string> Contents(const test::TempDir& dir) {
  std::map<std::string, std::string> contents;
  for (const auto& entry : std::filesystem::directory_iterator(dir.Path())) {
    contents[entry.path().filename().string()] = test::ReadBytes(entry.path());
  }
  return contents;
}

TEST(SharedDataDirectory, ASecondGameLeavesWithOneLineBeforeTouchingAnyFile) {
  test::TempDir dir;
  ASSERT_EQ(test::RunProcess(PLUMORA_BINARY, {"--headless", "--frames", "1", "--data-dir", dir.Path().string()})
                .exitCode,
            0);
  // The test process plays the first game: it holds the directory as a running game does.
  DataDirectoryLock first;
  ASSERT_FALSE(first.Take(dir.Path()).has_value());
  const auto before = Contents(dir);

  ProcessResult second = test::RunProcess(PLUMORA_BINARY, GameArgs(dir, 1));
  EXPECT_EQ(second.exitCode, 1);
  EXPECT_EQ(second.out, "");
  EXPECT_EQ(second.err, "plumora: " + std::string(kBusy) + " " + dir.Path().string() + "; close it first\n");
  EXPECT_EQ(Contents(dir), before);

  DataDirectoryLock again;
  EXPECT_TRUE(again.Take(dir.Path()).has_value()) << "one process, one holder: a second lock is refused too";
}

}  // namespace
}  // namespace plumora
