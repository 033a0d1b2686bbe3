/*
 * Runs the game binary as a child process against a score board and gathers what it leaves. The
 * constructor prepares the data directory and points scoreboard.json at the board; Store may then
 * change settings, Start writes the script and launches the game, and Finish waits for that run
 * and reads its output back. Finish needs a Start before it.
 */
#include "board_game.h"

#include <fstream>

#include <gtest/gtest.h>

#include "board_server_process.h"
#include "support/sql_file.h"

namespace plumora::test {

std::string ChooseNameScript(const std::string& name, const std::string& until, int waitFrames) {
  return "1 wait player_name 200\n"
         "+1 click player_name\n"
         "+2 type " + name + "\n"
         "+1 click ChooseName\n"
         "+1 wait " + until + " " + std::to_string(waitFrames) + "\n";
}

BoardGame::BoardGame(const std::string& baseUrl) {
  const std::filesystem::path data = dir_ / "data";
  // This one-frame run has to come first, because opening the stream below does not create a
  // missing data directory.
  const ProcessResult made =
      RunProcess(PLUMORA_BINARY, {"--headless", "--frames", "1", "--scene", "Menu", "--data-dir", data.string()});
  EXPECT_EQ(made.exitCode, 0) << made.err;
  std::ofstream(data / "scoreboard.json")
      << nlohmann::json{{"baseUrl", baseUrl}, {"privateKey", kTestSecret}}.dump();
}

BoardGame::~BoardGame() = default;

void BoardGame::Store(const std::string& key, int value) {
  RunSql(dir_ / "data" / "settings.db",
         "INSERT OR REPLACE INTO settings (key, value) VALUES ('" + key + "', " + std::to_string(value) + ")");
}

void BoardGame::Start(int frames, const std::string& script, const std::vector<std::string>& extra) {
  std::ofstream(dir_ / "script.txt") << script;
  std::vector<std::string> args{"--headless", "--realtime", "--fps", std::to_string(kBoardGameFps),
                                "--frames", std::to_string(frames), "--scene", "Leaderboard",
                                "--data-dir", (dir_ / "data").string(), "--input", (dir_ / "script.txt").string(),
                                "--stats", "--dump-ui", (dir_ / "board.json").string()};
  args.insert(args.end(), extra.begin(), extra.end());
  run_ = std::make_unique<ChildProcess>(PLUMORA_BINARY, args);
}

BoardGame::Result BoardGame::Finish() {
  Result result{run_->Wait(), nullptr, nullptr};
  run_.reset();
  EXPECT_EQ(result.process.exitCode, 0) << result.process.err;
  // Exceptions are off, so output that is not JSON gives a discarded value instead of ending the
  // test with a throw.
  result.line = nlohmann::json::parse(result.process.out, nullptr, false);
  std::ifstream dump(dir_ / "board.json");
  result.dump = nlohmann::json::parse(dump, nullptr, false);
  // Removing the dump keeps a later run that writes none from being read back with this one's.
  std::filesystem::remove(dir_ / "board.json");
  return result;
}

}  // namespace plumora::test
