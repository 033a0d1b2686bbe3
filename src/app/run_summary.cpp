#include "app/run_summary.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "common/settings_keys.h"
#include "platform/core/engine.h"
#include "platform/net/url_opener.h"
#include "platform/storage/stored_settings.h"
#include "run/game_manager.h"

namespace plumora {

namespace {

// The stored progress the line reports, each key once: the counts as the game reads them,
// the strings as stored (null while never stored).
constexpr const StoredInt* kReportedCounts[] = {&keys::currency, &keys::Highscore, &keys::selectedSkin};
constexpr const StoredString* kReportedStrings[] = {&keys::unlockedSkins, &keys::unlockedLevels, &keys::doneLevels};

nlohmann::ordered_json StoredProgress() {
  nlohmann::ordered_json stored = nlohmann::ordered_json::object();
  for (const StoredInt* count : kReportedCounts) stored[std::string(count->key)] = StoredSettings::Get(*count);
  for (const StoredString* text : kReportedStrings) {
    stored[std::string(text->key)] = StoredSettings::HasKey(text->key) ? nlohmann::ordered_json(StoredSettings::Get(*text))
                                                                      : nlohmann::ordered_json();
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

std::string RunLine(Engine& engine, double wallMs) {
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
  return line.dump();
}

}  // namespace plumora
