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

/// The widget called `name` in the screen dump `dump` (a test failure and null when there is
/// none).
nlohmann::json Widget(const nlohmann::json& dump, const std::string& name);
/// Whether a widget called `name` is in `dump`, that is, visible.
bool Visible(const nlohmann::json& dump, const std::string& name);

class Journey : public ::testing::Test {
 protected:
  /// Runs the game headless for `frames` frames on this journey's data directory with
  /// `script`, in which "{dir}" stands for the journey's folder; `extra` goes on the
  /// command line.
  GameRun Run(int frames, const std::string& script, const std::vector<std::string>& extra = {});
  /// The screen dump written to `name` in the journey's folder.
  nlohmann::json Dump(const std::string& name) const;
  std::filesystem::path Data() const { return dir_ / "data"; }
  std::filesystem::path Folder() const { return dir_.Path(); }

 private:
  TempDir dir_;
};

}  // namespace plumora::test
