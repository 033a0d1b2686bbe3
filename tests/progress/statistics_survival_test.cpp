// The play statistics of a real game process: its flaps are in the settings file after it
// quits, and after it went to the background and was then killed without a quit.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <string>
#include <thread>

#include "support/run_process.h"
#include "support/sql_file.h"
#include "support/temp_dir.h"

namespace plumora::test {
namespace {

// Three taps flap the bird three times before it falls.
constexpr const char* kThreeFlaps = "10 tap 540 960\n+25 tap 540 960\n+25 tap 540 960\n";

std::vector<std::string> Game(const TempDir& dir, int frames, const std::string& script) {
  std::ofstream(dir / "flaps.txt") << script;
  return {"--headless", "--frames", std::to_string(frames), "--scene", "Game",
          "--data-dir", (dir / "data").string(), "--input", (dir / "flaps.txt").string()};
}

TEST(StatisticsOfAGame, SurviveAQuit) {
  TempDir dir;
  std::filesystem::create_directories(dir / "data");
  ASSERT_EQ(RunProcess(PLUMORA_BINARY, Game(dir, 100, kThreeFlaps)).exitCode, 0);
  EXPECT_EQ(StoredInFile(dir / "data", "flap"), "integer 3");
  EXPECT_EQ(StoredInFile(dir / "data", "revive"), "integer 0");
  ASSERT_EQ(RunProcess(PLUMORA_BINARY, Game(dir, 100, kThreeFlaps)).exitCode, 0);
  EXPECT_EQ(StoredInFile(dir / "data", "flap"), "integer 6") << "the next launch counts on";
}

TEST(StatisticsOfAGame, SurviveAKillAfterThePause) {
  TempDir dir;
  std::filesystem::create_directories(dir / "data");
  // A first start makes the settings file, so it can be read while the game runs.
  ASSERT_EQ(RunProcess(PLUMORA_BINARY, {"--headless", "--frames", "1", "--data-dir", (dir / "data").string()}).exitCode, 0);
  ASSERT_EQ(StoredInFile(dir / "data", "flap"), "integer 0");
  // Far more frames than the test waits for: the game is still running when it is killed.
  ChildProcess game(PLUMORA_BINARY, Game(dir, 5'000'000, std::string(kThreeFlaps) + "+10 background\n"));
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (StoredInFile(dir / "data", "flap") != "integer 3" && std::chrono::steady_clock::now() < deadline) {
    ASSERT_TRUE(game.Running()) << "the game ended before it was killed";
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  const ProcessResult killed = game.Stop(SIGKILL);
  EXPECT_EQ(killed.exitCode, 128 + 9) << "killed, not quit: " << killed.err;
  EXPECT_EQ(StoredInFile(dir / "data", "flap"), "integer 3");
  EXPECT_EQ(StoredInFile(dir / "data", "kill_woplan"), "integer 0");
}

}  // namespace
}  // namespace plumora::test
