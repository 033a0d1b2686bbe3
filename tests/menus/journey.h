#pragma once
// Journeys through the game binary, as a player makes them: an input script played headless
// on a data directory kept from run to run, checked through the screen dumps and the JSON
// line's stored progress.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "support/run_process.h"
#include "support/temp_dir.h"

namespace plumora::test {

class Journey : public ::testing::Test {
 protected:
  /// Where the game keeps its data for the whole test.
  std::filesystem::path Data() const { return dir / "data"; }
  /// A path for a dump or a picture.
  std::string File(const std::string& name) const { return (dir / name).string(); }

  /// A player with `coins` coins who has started the game once.
  void StartWithCoins(int coins);
  /// Stores `value` under the integer `key` of the settings file, as another program would.
  void Store(const std::string& key, int value);
  /// Plays `scene` headless for `frames` frames with `script` (none when empty), plus `more`
  /// arguments; the JSON line, parsed, is in `line`.
  ProcessResult Play(const std::string& scene, int frames, const std::string& script,
                     const std::vector<std::string>& more = {});

  /// The JSON line of the last Play.
  nlohmann::json line;
  TempDir dir;
};

/// The dump written to `file`.
nlohmann::json ReadDump(const std::string& file);
/// The visible widget of `dump` whose name is `name` or whose path ends in "/" + `name`;
/// nothing when none is visible.
std::optional<nlohmann::json> Visible(const nlohmann::json& dump, const std::string& name);
/// True when the game has a scene of that name (the menu, before it lands, has none).
bool HasScene(const std::string& name);

}  // namespace plumora::test
