#pragma once
#include <optional>
#include <string>

namespace plumora {

class Engine;
struct RunStats;

/// What a run achieved, for the JSON line of a headless run.
struct RunSummary {
  int score = 0;
  int coins = 0;
  int deaths = 0;
  /// A level scene: its target score and whether the bird crossed its finish line.
  std::optional<int> target;
  bool finished = false;
};

/// Reads the summary from the scene's managers (zeros where a scene has none).
RunSummary CollectRunSummary(Engine& engine);

/// The one JSON line a run prints at its end: frames run, simulated seconds, `wallMs`,
/// score, coins, deaths, the scene (a level scene adds its `target` and `finished`), `stored` (the progress kept in the stored settings:
/// "currency", "Highscore", "selectedSkin", "DatabaseSetName" and "ID" as the game reads them, the strings
/// "unlockedSkins", "unlockedLevels" and "doneLevels", null while never stored) and
/// `opened` (the links the run opened). With `stats` (`--stats`), the fields of AddRunStats follow.
std::string RunLine(Engine& engine, double wallMs, const RunStats* stats = nullptr);

}  // namespace plumora
