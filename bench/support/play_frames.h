#pragma once
#include <benchmark/benchmark.h>

#include "app/endless_runs.h"

namespace plumora::bench {

/// Runs `step` (which plays one frame of `runs`) once for each iteration of `state`, always
/// on a frame in play: from the second run on (the first sizes what lasts from run to run)
/// and after each run's first 300 frames (pools filled, first obstacles placed). The frames
/// between (revive offers, game-over panels, reloads) are played untimed, each by
/// `between()` (by default a plain frame of `runs`).
template <typename Step, typename Between>
void TimeFramesInPlay(benchmark::State& state, EndlessRuns& runs, Step&& step, Between&& between) {
  constexpr int kWarmUpFrames = 300;
  const auto inPlay = [&runs] { return runs.Runs() > 1 && runs.InPlay() && runs.RunFrames() >= kWarmUpFrames; };
  for (auto _ : state) {
    if (!inPlay()) {
      state.PauseTiming();
      while (!inPlay()) between();
      state.ResumeTiming();
    }
    step();
  }
}
template <typename Step>
void TimeFramesInPlay(benchmark::State& state, EndlessRuns& runs, Step&& step) {
  TimeFramesInPlay(state, runs, step, [&runs] { runs.Frame(); });
}

}  // namespace plumora::bench
