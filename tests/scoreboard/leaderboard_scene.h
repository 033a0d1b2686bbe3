#pragma once
// The real "Leaderboard" scene in the scene harness against a scripted board on loopback: the
// data directory's scoreboard.json points the game at it with the test secret.
#include <functional>
#include <string>
#include <string_view>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "scripted_board.h"
#include "support/fresh_progress.h"
#include "support/scene_harness.h"

namespace plumora {

class LeaderboardOld;

namespace test {

class LeaderboardScene : public ::testing::Test, public SceneHarness {
 protected:
  void SetUp() override;
  /// Starts the game on the board (after the stored settings a test sets).
  void Open();
  /// Runs frames, with real time passing between them, until `done` or `seconds` of real time;
  /// false when `done` never came.
  bool RunUntil(const std::function<bool()>& done, double seconds = 5);
  /// Runs until no request is in flight any more.
  bool RunUntilAnswered(double seconds = 5);
  /// Types `name` into the name field and confirms it, as a player does.
  void ChooseName(std::string_view name);

  LeaderboardOld& leaderboard();
  /// The screen dump of this frame.
  std::string Dump();
  /// The screen dump's widget whose path ends in `path`; null when it is not shown.
  nlohmann::json Widget(std::string_view path);
  /// The names (texts of the name cells) of the rows of table `root`, top to bottom.
  std::vector<std::string> Names(std::string_view root);

  FreshProgress progress_;
  ScriptedBoard board_;
};

}  // namespace test
}  // namespace plumora
