#include "app/endless_runs.h"

#include <stdlib.h>

#include <string>
#include <system_error>

#include "app/front_end.h"
#include "app/options.h"
#include "platform/core/game_object.h"
#include "platform/log/log.h"
#include "platform/random/random.h"
#include "platform/storage/data_directory.h"
#include "platform/storage/stored_settings.h"
#include "platform/time/clock.h"
#include "run/game_manager.h"
#include "scenes/scene_list.h"

namespace plumora {

namespace {

// Quiet, in-memory settings and an empty data directory: every stretch starts as a first
// start of the game, and nothing of it is left on disk.
std::filesystem::path FreshSurroundings() {
  Log::SetEcho(false);
  StoredSettings::UseMemory();
  std::string pattern = (std::filesystem::temp_directory_path() / "plumora-runs-XXXXXX").string();
  if (::mkdtemp(pattern.data()) == nullptr) {
    Log::Error("autopilot: no temporary data directory; the save files stay unwritten");
    return {};
  }
  std::filesystem::path dir = pattern;
  if (auto problem = DataDirectory::Set(dir)) Log::Error("autopilot: " + *problem);
  return dir;
}

}  // namespace

EndlessRuns::EndlessRuns(EndlessRunsDef def) : def_(def), dataDir_(FreshSurroundings()) {
  Options options;
  options.headless = true;
  options.autopilot = true;
  options.frames = 1;
  // Runs follow each other without the panel, so a casual video would stand over the next
  // run: the stretch plays without ads.
  options.ads = AdSupply::None;
  AddFrontEndModules(engine_, options, def_.picture);
  RegisterScenes(engine_);
  StartRun();
}

EndlessRuns::~EndlessRuns() {
  if (!dataDir_.empty()) {
    std::error_code ignored;
    std::filesystem::remove_all(dataDir_, ignored);
  }
  Log::SetEcho(true);
}

void EndlessRuns::Frame() {
  if (RunIsOver() || (def_.longestRun > 0 && runFrames_ >= def_.longestRun)) StartRun();
  engine_.Frame(def_.frameSeconds);
  ++runFrames_;
  ++frames_;
}

bool EndlessRuns::InPlay() const {
  const GameManager* manager = GameManager::instance.Get();
  return manager != nullptr && !manager->gameOver && !manager->gamePaused && Time::TimeScale() != 0;
}

bool EndlessRuns::RunIsOver() const {
  const GameManager* manager = GameManager::instance.Get();
  const GameObject* panel = manager != nullptr ? manager->gameOverPanel.Get() : nullptr;
  return panel != nullptr && panel->ActiveSelf();
}

// The replay button's own path loads the scene at the end of a frame, after that frame's
// draws; loading between frames instead lets each run start from its seed.
void EndlessRuns::StartRun() {
  Time::SetTimeScale(1);
  Random::Seed(def_.firstSeed + static_cast<std::uint64_t>(runs_));
  engine_.LoadSceneNow("Game");
  ++runs_;
  runFrames_ = 0;
}

}  // namespace plumora
