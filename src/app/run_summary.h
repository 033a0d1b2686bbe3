#pragma once
#include <string>

namespace plumora {

class Engine;
class StartPhases;

/// What a run achieved, for the JSON line of a headless run.
struct RunSummary {
  int score = 0;
  int coins = 0;
  int deaths = 0;
};

/// Reads the summary from the scene's managers (zeros where a scene has none).
RunSummary CollectRunSummary(Engine& engine);

/// The one JSON line a run prints at its end: frames run, simulated seconds, `wallMs`,
/// score, coins, deaths, the scene, `stored` (the progress kept in the stored settings:
/// "currency", "Highscore" and "selectedSkin" as the game reads them, the strings
/// "unlockedSkins", "unlockedLevels" and "doneLevels", null while never stored) and
/// `opened` (the links the run opened). With `stats`, the fields of AddRunStats follow.
std::string RunLine(Engine& engine, double wallMs, const StartPhases* stats = nullptr);

}  // namespace plumora
