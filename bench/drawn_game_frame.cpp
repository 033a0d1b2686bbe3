// A frame of the endless run drawn as a window shows it on SDL's software renderer: the real
// "Game" scene at 540 x 960, flown by the autopilot run after run, every frame drawn. Timed
// and counted like GameFrameWithAutopilot (frames in play, from the second run on, after
// each run's first 300 frames). Per frame: `cpu_ms` (this thread's CPU time), what the
// frame asked of SDL (`draw_calls`, `texture_switches`, the most switches in any one frame
// `max_switches`, `sprites`), and the allocations: ours (the table's column) and SDL's
// (`sdl_allocs`). The frames between, played untimed, are counted apart by what they are:
// a stopped run (the revive offer, the game-over panel: `stopped_*`) and a new run's start
// (the scene's load and its first 300 frames: `new_run_*`), each with its frames and its
// allocations, ours and SDL's.
#include <benchmark/benchmark.h>

#include <time.h>

#include <algorithm>
#include <string>
#include <utility>

#include "app/endless_runs.h"
#include "platform/render/renderer.h"
#include "platform/render/sdl_draw.h"
#include "support/alloc_counter.h"
#include "support/peak_memory.h"
#include "support/sdl_alloc_counter.h"
#include "support/play_frames.h"

namespace plumora {
namespace {

double ThreadCpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

void BM_DrawnGameFrameAt540x960(benchmark::State& state) {
  EndlessRuns runs({.firstSeed = 3, .picture = {.width = 540, .height = 960, .everyFrame = true}});
  const Renderer& renderer = *runs.GetEngine().GetModule<Renderer>();
  std::uint64_t allocations = 0;
  std::int64_t sdlAllocations = 0;
  // The frames played untimed, by kind: frames, our allocations, SDL's.
  struct Between {
    double frames = 0, ours = 0, sdl = 0;
  } stopped, newRun;
  double cpu = 0;
  double calls = 0, switches = 0, sprites = 0;
  int maxSwitches = 0;
  const auto between = [&] {
    Between& kind = runs.RunIsOver() || !runs.InPlay() ? stopped : newRun;
    bench::AllocationScope scope;
    const std::int64_t sdlBefore = bench::SdlAllocationCount();
    runs.Frame();
    kind.frames += 1;
    kind.ours += static_cast<double>(scope.Count());
    kind.sdl += static_cast<double>(bench::SdlAllocationCount() - sdlBefore);
  };
  bench::TimeFramesInPlay(state, runs, [&] {
    bench::AllocationScope scope;
    const std::int64_t sdlBefore = bench::SdlAllocationCount();
    const double before = ThreadCpuSeconds();
    runs.Frame();
    cpu += ThreadCpuSeconds() - before;
    allocations += scope.Count();
    sdlAllocations += bench::SdlAllocationCount() - sdlBefore;
    const DrawStats& drawn = renderer.LastFrameStats();
    calls += drawn.drawCalls;
    switches += drawn.textureSwitches;
    sprites += drawn.sprites;
    maxSwitches = std::max(maxSwitches, drawn.textureSwitches);
  }, between);
  const auto n = static_cast<double>(state.iterations());
  state.counters["allocs/frame"] = benchmark::Counter(static_cast<double>(allocations) / n);
  state.counters["sdl_allocs"] = benchmark::Counter(static_cast<double>(sdlAllocations) / n);
  for (const auto& [name, kind] : {std::pair{"stopped", stopped}, std::pair{"new_run", newRun}}) {
    state.counters[std::string(name) + "_frames"] = benchmark::Counter(kind.frames);
    state.counters[std::string(name) + "_allocs"] = benchmark::Counter(kind.ours);
    state.counters[std::string(name) + "_sdl_allocs"] = benchmark::Counter(kind.sdl);
  }
  state.counters["cpu_ms"] = benchmark::Counter(1000 * cpu / n);
  state.counters["draw_calls"] = benchmark::Counter(calls / n);
  state.counters["texture_switches"] = benchmark::Counter(switches / n);
  state.counters["max_switches"] = benchmark::Counter(maxSwitches);
  state.counters["sprites"] = benchmark::Counter(sprites / n);
  state.counters["peak_rss_MiB"] = benchmark::Counter(bench::PeakResidentMiB());
}
BENCHMARK(BM_DrawnGameFrameAt540x960)->Iterations(3000)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace plumora
