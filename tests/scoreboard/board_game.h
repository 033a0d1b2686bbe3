#pragma once
// The real game binary on the online score board, as a player meets it: headless at a
// screen's pace (so a script's waits are waits in real time), on a data directory of its
// own whose scoreboard.json names the board, driven by an input script and read back
// through its JSON line, its log and its screen dump.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/run_process.h"
#include "support/temp_dir.h"

namespace plumora::test {

/// Frames per second the game runs at in these tests.
inline constexpr int kBoardGameFps = 200;

/// A first visit: types `name` into the name panel, confirms, and waits (at most
/// `waitFrames`) for the widget `until`.
std::string ChooseNameScript(const std::string& name, const std::string& until, int waitFrames);

class BoardGame {
 public:
  /// A fresh data directory (its settings file made by a first short run of the game) whose
  /// scoreboard.json names the board at `baseUrl` with the tests' secret.
  explicit BoardGame(const std::string& baseUrl);
  ~BoardGame();
  BoardGame(const BoardGame&) = delete;
  BoardGame& operator=(const BoardGame&) = delete;

  /// Stores `value` under `key` in the settings file, as another program would.
  void Store(const std::string& key, int value);

  /// Starts `frames` frames of "Leaderboard" playing `script`, with `extra` arguments (after
  /// --stats and --dump-ui board.json).
  void Start(int frames, const std::string& script, const std::vector<std::string>& extra = {});
  /// What a finished run left.
  struct Result {
    ProcessResult process;
    /// The JSON line (null when there was none).
    nlohmann::json line;
    /// The screen dump of the run's last frame.
    nlohmann::json dump;
  };
  /// Waits for the run started last.
  Result Finish();
  Result Play(int frames, const std::string& script, const std::vector<std::string>& extra = {}) {
    Start(frames, script, extra);
    return Finish();
  }

 private:
  TempDir dir_;
  std::unique_ptr<ChildProcess> run_;
};

}  // namespace plumora::test
