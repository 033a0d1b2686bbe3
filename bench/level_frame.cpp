// Level mode: loading a level scene (its file read, the scene built, its first frame run)
// and a frame of a level in play flown by the autopilot, with the heap allocations of each
// frame. The largest shipped level, headless, settings in memory.
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <system_error>

#include "app/front_end.h"
#include "app/options.h"
#include "levels/levels_finish_line.h"
#include "levels/levels_game_manager.h"
#include "platform/core/engine.h"
#include "platform/log/log.h"
#include "platform/random/random.h"
#include "platform/storage/data_directory.h"
#include "platform/storage/stored_settings.h"
#include "platform/time/clock.h"
#include "scenes/scene_list.h"
#include "support/alloc_counter.h"

namespace plumora {
namespace {

constexpr const char* kLevel = "11";
constexpr double kFrame = 1.0 / 60;
/// The first frames of an attempt make what lasts (the routines' frames, the pilot's lists).
constexpr int kWarmUpFrames = 120;
constexpr int kWarmUpAttempts = 70;

/// A headless game with the autopilot, on a fresh temporary data directory.
class LevelBench {
 public:
  LevelBench() {
    Log::SetEcho(false);
    StoredSettings::UseMemory();
    std::string pattern = (std::filesystem::temp_directory_path() / "plumora-level-bench-XXXXXX").string();
    if (::mkdtemp(pattern.data()) != nullptr) {
      dir_ = pattern;
      if (auto problem = DataDirectory::Set(dir_)) Log::Error("bench: " + *problem);
    }
    AddFrontEndModules(engine_, Options{.headless = true, .autopilot = true});
    RegisterScenes(engine_);
    // The persistent managers, the sounds and the font come with the first scene of a session.
    engine_.LoadSceneNow("LevelSelector");
    engine_.Frame(kFrame);
  }
  ~LevelBench() {
    std::error_code ignored;
    if (!dir_.empty()) std::filesystem::remove_all(dir_, ignored);
    Log::SetEcho(true);
  }
  LevelBench(const LevelBench&) = delete;
  LevelBench& operator=(const LevelBench&) = delete;

  /// The level from its file to the end of its first frame.
  void Load() {
    Random::Seed(1);
    Time::SetTimeScale(1);
    engine_.LoadSceneNow(kLevel);
    engine_.Frame(kFrame);
    attemptFrames_ = 1;
  }
  void Frame() {
    engine_.Frame(kFrame);
    ++attemptFrames_;
  }
  bool InPlay() const {
    const Levels_GameManager* gm = Levels_GameManager::instance.Get();
    const Levels_FinishLine* finish = Levels_FinishLine::instance.Get();
    return gm != nullptr && !gm->gameOver && !gm->gamePaused && finish != nullptr && !finish->levelCompleted &&
           attemptFrames_ >= kWarmUpFrames;
  }
  bool Over() const { return !InPlay() && attemptFrames_ >= kWarmUpFrames; }
  /// Plays `count` whole attempts.
  void Attempts(int count) {
    for (int i = 0; i < count; ++i) {
      Load();
      while (!Over()) Frame();
    }
  }

 private:
  std::filesystem::path dir_;
  Engine engine_;
  int attemptFrames_ = 0;
};

void BM_LoadLevelSceneToFirstFrame(benchmark::State& state) {
  LevelBench bench;
  // The first level of a session also reads each of its pictures once.
  const auto first = std::chrono::steady_clock::now();
  bench.Load();
  const std::chrono::duration<double, std::milli> firstMs = std::chrono::steady_clock::now() - first;
  for (auto _ : state) bench.Load();
  state.counters["first_load_ms"] = benchmark::Counter(firstMs.count());
}
BENCHMARK(BM_LoadLevelSceneToFirstFrame)->Iterations(50)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_LevelFrameWithAutopilot(benchmark::State& state) {
  LevelBench bench;
  // Whole attempts first, untimed: they size what lasts (the routines' frames, the handle
  // slots of destroyed rings, the log's fixed capture of its last lines).
  bench.Attempts(kWarmUpAttempts);
  bench.Load();
  std::uint64_t allocations = 0;
  for (auto _ : state) {
    if (!bench.InPlay()) {
      state.PauseTiming();
      while (!bench.InPlay()) {
        if (bench.Over()) bench.Load();
        bench.Frame();
      }
      state.ResumeTiming();
    }
    bench::AllocationScope scope;
    bench.Frame();
    allocations += scope.Count();
  }
  state.counters["allocs/frame"] =
      benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_LevelFrameWithAutopilot)->Iterations(20000)->UseRealTime()->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace plumora
