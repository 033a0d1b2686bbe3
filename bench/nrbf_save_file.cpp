// The "/powerups" format on its own, without the disk: the first-start table written to the
// file's bytes and read back with the checks that make it safe to index. The manager's whole
// path, with the atomic replace, is measured in powerups_save_file.cpp.
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/log/log.h"
#include "progress/power_up.h"
#include "progress/power_up_file.h"
#include "support/alloc_counter.h"

namespace plumora {
namespace {

void CountAllocations(benchmark::State& state, std::uint64_t allocations) {
  state.counters["allocs_per_op"] =
      benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}

void BM_WritePowerUpFile(benchmark::State& state) {
  const PowerUpData& table = FirstStartPowerUps();
  std::size_t bytes = 0;
  bench::AllocationScope allocations;
  for (auto _ : state) {
    std::vector<std::uint8_t> file = WritePowerUpFile(table);
    bytes = file.size();
    benchmark::DoNotOptimize(file.data());
  }
  CountAllocations(state, allocations.Count());
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}
BENCHMARK(BM_WritePowerUpFile);

void BM_ReadPowerUpFile(benchmark::State& state) {
  const std::vector<std::uint8_t> file = WritePowerUpFile(FirstStartPowerUps());
  bench::AllocationScope allocations;
  for (auto _ : state) {
    PowerUpFileRead read = ReadPowerUpFile(file);
    if (read.status != PowerUpFileStatus::Table) state.SkipWithError(read.error.c_str());
    benchmark::DoNotOptimize(read.data);
  }
  CountAllocations(state, allocations.Count());
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * file.size()));
}
BENCHMARK(BM_ReadPowerUpFile);

// A refused file costs no more than a good one: here the last byte is cut.
void BM_RefuseTruncatedPowerUpFile(benchmark::State& state) {
  std::vector<std::uint8_t> file = WritePowerUpFile(FirstStartPowerUps());
  file.pop_back();
  Log::SetEcho(false);
  for (auto _ : state) {
    PowerUpFileRead read = ReadPowerUpFile(file);
    benchmark::DoNotOptimize(read.error.size());
  }
  Log::SetEcho(true);
}
BENCHMARK(BM_RefuseTruncatedPowerUpFile);

}  // namespace
}  // namespace plumora
