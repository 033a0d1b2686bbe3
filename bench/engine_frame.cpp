// One frame of the engine loop with 1,000 idle behaviours, and the heap allocations in it.
#include <benchmark/benchmark.h>

#include "platform/core/engine.h"
#include "support/alloc_counter.h"

namespace plumora {
namespace {

class Idle : public Behaviour {
 protected:
  void Update() override { benchmark::DoNotOptimize(this); }
};

void BM_FrameOf1000IdleBehaviours(benchmark::State& state) {
  Engine engine;
  for (int i = 0; i < 1000; ++i) engine.CreateObject("idle")->AddComponent<Idle>();
  engine.RunFrames(120, 1.0 / 60.0);  // warm-up: every Start has run, buffers are sized
  std::uint64_t allocations = 0;
  for (auto _ : state) {
    bench::AllocationScope scope;
    engine.Frame(1.0 / 60.0);
    allocations += scope.Count();
  }
  state.counters["allocs/frame"] =
      benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_FrameOf1000IdleBehaviours);

}  // namespace
}  // namespace plumora
