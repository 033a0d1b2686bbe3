#pragma once
#include <benchmark/benchmark.h>

#include <cstdint>

namespace plumora::bench {

/// Heap allocations made by this process so far (every global operator new counts).
std::uint64_t AllocationCount();

/// Counts the allocations made between its construction and `Count()`.
class AllocationScope {
 public:
  AllocationScope() : start_(AllocationCount()) {}
  std::uint64_t Count() const { return AllocationCount() - start_; }

 private:
  std::uint64_t start_;
};

/// Runs `step` once for each iteration of `state`, counting the heap allocations it makes,
/// and reports them per iteration as the counter "allocs/frame".
template <typename Step>
void TimeFramesCountingAllocations(benchmark::State& state, Step&& step) {
  std::uint64_t allocations = 0;
  for (auto _ : state) {
    AllocationScope scope;
    step();
    allocations += scope.Count();
  }
  state.counters["allocs/frame"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
}

}  // namespace plumora::bench
