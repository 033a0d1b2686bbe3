#include "app/run_summary.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "app/run_stats.h"
#include "platform/core/engine.h"
#include "platform/net/url_opener.h"
#include "platform/storage/stored_settings.h"
#include "run/game_manager.h"

namespace plumora {

namespace {

// The stored progress the line reports, each key once.
struct ReportedKey {
  const char* key;
  bool integer;  // an integer read with the game's default 0; else a string
};
constexpr ReportedKey kReportedKeys[] = {
    {"currency", true},       {"Highscore", true},      {"selectedSkin", true},
    {"unlockedSkins", false}, {"unlockedLevels", false}, {"doneLevels", false},
};

nlohmann::ordered_json StoredProgress() {
  nlohmann::ordered_json stored = nlohmann::ordered_json::object();
  for (const ReportedKey& k : kReportedKeys) {
    if (k.integer) {
      stored[k.key] = StoredSettings::GetInt(k.key, 0);
    } else {
      stored[k.key] = StoredSettings::HasKey(k.key) ? nlohmann::ordered_json(StoredSettings::GetString(k.key, ""))
                                                    : nlohmann::ordered_json();
    }
  }
  return stored;
}

}  // namespace

RunSummary CollectRunSummary(Engine& /*engine*/) {
  const GameManager* run = GameManager::instance.Get();
  if (run == nullptr) return {};
  // A run ends at most twice: once before its revive, once after it.
  const int deaths = (run->alreadyRevived ? 1 : 0) + (run->gameOver ? 1 : 0);
  return {.score = run->score, .coins = run->newCollectedCoins, .deaths = deaths};
}

std::string RunLine(Engine& engine, double wallMs, const StartPhases* stats) {
  const RunSummary summary = CollectRunSummary(engine);
  nlohmann::ordered_json line;
  line["frames"] = engine.GetClock().FrameCount();
  line["seconds"] = std::round(engine.GetClock().UnscaledElapsed() * 1e6) / 1e6;
  line["wall_ms"] = wallMs;
  line["score"] = summary.score;
  line["coins"] = summary.coins;
  line["deaths"] = summary.deaths;
  line["scene"] = engine.ActiveScene();
  line["stored"] = StoredProgress();
  line["opened"] = UrlOpener::Opened();
  if (stats != nullptr) AddRunStats(line, engine, *stats);
  return line.dump();
}

}  // namespace plumora
