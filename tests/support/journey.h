#pragma once
// Whole journeys through the game binary, as a tester drives it from outside: headless runs
// with an input script on one data directory, read back through the screen dumps and the
// JSON line.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/run_process.h"
#include "support/temp_dir.h"

namespace plumora::test {

/// What one run of the game left: its exit, its output and its JSON line.
struct GameRun {
  ProcessResult process;
  nlohmann::json line;
};

/// The widget called `name` (or whose path ends in "/" + `name`, as scripts find widgets) in
/// the screen dump `dump`; a test failure and null when there is none.
nlohmann::json Widget(const nlohmann::json& dump, const std::string& name);
/// Whether such a widget is in `dump`, that is, visible.
bool Visible(const nlohmann::json& dump, const std::string& name);

/// The level of power-up `idx` in the "/powerups" file of `dataDirectory`; -1 when the file
/// holds no table.
int PowerUpLevelInFile(const std::filesystem::path& dataDirectory, int idx);

class Journey : public ::testing::Test {
 protected:
  /// Runs the game headless for `frames` frames on this journey's data directory with
  /// `script`, in which "{dir}" stands for the journey's folder; `extra` goes on the
  /// command line, and `launcher` before the game (another user's run).
  GameRun Run(int frames, const std::string& script, const std::vector<std::string>& extra = {},
              const std::vector<std::string>& launcher = {});
  /// Sets the stored integer `key` to `value` in the settings file, as another program would.
  void Store(const std::string& key, int value) const;
  /// The screen dump written to `name` in the journey's folder.
  nlohmann::json Dump(const std::string& name) const;
  /// Stores `value` under the integer `key` of the settings file, as another program would
  /// (after a first start of the game has made the file, when there is none yet).
  void Store(const std::string& key, int value);
  std::filesystem::path Data() const { return dir_ / "data"; }
  std::filesystem::path Folder() const { return dir_.Path(); }

 private:
  TempDir dir_;
};

}  // namespace plumora::test
