// A frame of the endless run: the real "Game" scene, headless, played by the autopilot,
// with the heap allocations of each frame while the bird is in play. Frames after a death
// (revive offer, game-over panel) and the reload and warm-up of the next run are not
// counted.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "app/front_end.h"
#include "app/options.h"
#include "platform/core/engine.h"
#include "platform/log/log.h"
#include "platform/random/random.h"
#include "platform/storage/data_directory.h"
#include "platform/storage/stored_settings.h"
#include "platform/time/clock.h"
#include "run/game_manager.h"
#include "scenes/scene_list.h"
#include "support/alloc_counter.h"

namespace plumora {
namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr int kWarmUpFrames = 300;  // pools filled, first obstacles placed, textures made

// Dead, on the revive offer or on the game-over panel: the next run must start.
bool RunIsOver() {
  GameManager* manager = GameManager::instance.Get();
  return manager == nullptr || manager->gameOver || manager->gamePaused || Time::TimeScale() == 0;
}

void BM_GameFrameWithAutopilot(benchmark::State& state) {
  std::string pattern = (std::filesystem::temp_directory_path() / "plumora-bench-XXXXXX").string();
  const std::filesystem::path data = ::mkdtemp(pattern.data());
  Log::SetEcho(false);
  StoredSettings::UseMemory();
  if (DataDirectory::Set(data)) state.SkipWithError("no data directory");
  Random::Seed(3);
  {
    Engine engine;
    Options options;
    options.headless = true;
    options.autopilot = true;
    options.frames = 1;
    AddFrontEndModules(engine, options);
    RegisterScenes(engine);
    engine.LoadSceneNow("Game");
    engine.RunFrames(kWarmUpFrames, kFrame);

    std::uint64_t allocations = 0;
    std::int64_t counted = 0;
    int runs = 1;
    for (auto _ : state) {
      while (RunIsOver()) {
        state.PauseTiming();
        Time::SetTimeScale(1);
        engine.LoadSceneNow("Game");
        engine.RunFrames(kWarmUpFrames, kFrame);
        ++runs;
        state.ResumeTiming();
      }
      bench::AllocationScope scope;
      engine.Frame(kFrame);
      allocations += scope.Count();
      ++counted;
    }
    state.counters["allocs/frame"] = benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(counted));
    state.counters["runs"] = benchmark::Counter(runs);
    state.counters["sim_fps"] = benchmark::Counter(static_cast<double>(counted), benchmark::Counter::kIsRate);
  }
  std::error_code ignored;
  std::filesystem::remove_all(data, ignored);
  Log::SetEcho(true);
}
BENCHMARK(BM_GameFrameWithAutopilot)->Iterations(20000);

}  // namespace
}  // namespace plumora
