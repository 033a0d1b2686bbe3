// A frame of the endless run: the real "Game" scene, headless, played by the autopilot run
// after run, with the heap allocations of each frame while the bird is in play. Frames after
// a death (revive offer, game-over panel), the first frames of each run (pools filled,
// first obstacles placed) and the whole first run (which sizes what lasts from run to run:
// the routine frames' pool, the pilot's lists, the stored settings' keys) are played but
// not timed or counted. `sim_fps` is every frame played, those included, per second of
// wall time: how fast the game simulates on one core.
#include <benchmark/benchmark.h>

#include <chrono>

#include "app/endless_runs.h"
#include "support/alloc_counter.h"
#include "support/peak_memory.h"
#include "support/play_frames.h"

namespace plumora {
namespace {

void BM_GameFrameWithAutopilot(benchmark::State& state) {
  EndlessRuns runs({.firstSeed = 3});
  std::uint64_t allocations = 0;
  const auto started = std::chrono::steady_clock::now();
  bench::TimeFramesInPlay(state, runs, [&] {
    bench::AllocationScope scope;
    runs.Frame();
    allocations += scope.Count();
  });
  const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - started;
  state.counters["allocs/frame"] =
      benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
  state.counters["runs"] = benchmark::Counter(runs.Runs());
  state.counters["sim_fps"] = benchmark::Counter(static_cast<double>(runs.Frames()) / wall.count());
  state.counters["peak_rss_MiB"] = benchmark::Counter(bench::PeakResidentMiB());
}
BENCHMARK(BM_GameFrameWithAutopilot)->Iterations(20000)->UseRealTime()->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace plumora
