/*
 * Builds the one-line JSON report of a run from what the engine holds at that moment.
 * CollectRunSummary takes its numbers from the level manager if there is one, otherwise from the
 * endless run's manager, and returns defaults when neither exists. RunLine sets them beside the
 * clock, the active scene, the stored progress and the opened links. It has to be called while the
 * scene's objects are still alive, or the scores fall back to those defaults.
 */
#include "app/run_summary.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "app/run_stats.h"
#include "common/settings_keys.h"
#include "platform/core/engine.h"
#include "platform/net/url_opener.h"
#include "platform/storage/stored_settings.h"
#include "levels/levels_color_manager.h"
#include "levels/levels_finish_line.h"
#include "levels/levels_game_manager.h"
#include "run/game_manager.h"

namespace plumora {

namespace {

// The stored progress and settings the line reports, each key once: integers as the game
// reads them (with the game's defaults), strings as stored (null while never stored).
constexpr const StoredInt* kReportedInts[] = {&keys::currency, &keys::Highscore, &keys::selectedSkin,
                                              &keys::DatabaseSetName, &keys::ID};
constexpr const StoredString* kReportedStrings[] = {&keys::unlockedSkins, &keys::unlockedLevels, &keys::doneLevels};
constexpr const StoredInt* kReportedSettings[] = {&keys::music,       &keys::sound,    &keys::vibrate,
                                                  &keys::first_tutorial, &keys::appAccesses, &keys::reviewed};

nlohmann::ordered_json StoredProgress() {
  nlohmann::ordered_json stored = nlohmann::ordered_json::object();
  for (const StoredInt* k : kReportedInts) stored[std::string(k->key)] = StoredSettings::Get(*k);
  for (const StoredString* k : kReportedStrings) {
    // A default-made JSON value is null, which tells a key that was never stored from one stored
    // as an empty string.
    stored[std::string(k->key)] =
        StoredSettings::HasKey(k->key) ? nlohmann::ordered_json(StoredSettings::Get(*k)) : nlohmann::ordered_json();
  }
  for (const StoredInt* k : kReportedSettings) stored[std::string(k->key)] = StoredSettings::Get(*k);
  return stored;
}

}  // namespace

RunSummary CollectRunSummary(Engine& /*engine*/) {
  if (const Levels_GameManager* level = Levels_GameManager::instance.Get()) {
    const Levels_ColorManager* walk = Levels_ColorManager::instance.Get();
    const Levels_FinishLine* finish = Levels_FinishLine::instance.Get();
    // A failure that ended on the game-over panel, and one that a revive undid.
    const int deaths = (level->alreadyRevived ? 1 : 0) + (level->gameOver ? 1 : 0);
    return {.score = level->score,
            .coins = level->newCollectedCoins,
            .deaths = deaths,
            .target = walk != nullptr ? walk->scoreToAchieve : 0,
            .finished = finish != nullptr && finish->levelCompleted};
  }
  const GameManager* run = GameManager::instance.Get();
  if (run == nullptr) return {};
  // A run ends at most twice: once before its revive, once after it.
  const int deaths = (run->alreadyRevived ? 1 : 0) + (run->gameOver ? 1 : 0);
  return {.score = run->score, .coins = run->newCollectedCoins, .deaths = deaths};
}

std::string RunLine(Engine& engine, double wallMs, const RunStats* stats) {
  const RunSummary summary = CollectRunSummary(engine);
  nlohmann::ordered_json line;
  line["frames"] = engine.GetClock().FrameCount();
  // Rounded to whole microseconds, so one frame of 1/60 s reads 0.016667.
  line["seconds"] = std::round(engine.GetClock().UnscaledElapsed() * 1e6) / 1e6;
  line["wall_ms"] = wallMs;
  line["score"] = summary.score;
  line["coins"] = summary.coins;
  line["deaths"] = summary.deaths;
  line["scene"] = engine.ActiveScene();
  // Only a level sets target, so an endless run's line has neither field. The test is on the
  // optional and not on its number: a level without a colour manager still reports a target of 0.
  if (summary.target) {
    line["target"] = *summary.target;
    line["finished"] = summary.finished;
  }
  line["stored"] = StoredProgress();
  line["opened"] = UrlOpener::Opened();
  if (stats != nullptr) AddRunStats(line, engine, *stats);
  return line.dump();
}

}  // namespace plumora
