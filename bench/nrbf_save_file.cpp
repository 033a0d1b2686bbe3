// Writing and reading the power-up save file ("/powerups"): a table of the shape the game
// saves (eight records of seven members, two small arrays each, shared postfix strings).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "platform/log/log.h"
#include "platform/nrbf/reader.h"
#include "platform/nrbf/writer.h"
#include "support/alloc_counter.h"

namespace plumora {
namespace {

const NrbfSchema& PowerUpSchema() {
  static const NrbfSchema schema{
      .library = "Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null",
      .classes = {{"PowerUpData", {{"powerUps", NrbfType::ObjectArray("PowerUp")}}},
                  {"PowerUp",
                   {{"powerUpDescription", NrbfType::String()},
                    {"title", NrbfType::String()},
                    {"currentLevel", NrbfType::Int32()},
                    {"maxLevel", NrbfType::Int32()},
                    {"powerUpValues", NrbfType::SingleArray()},
                    {"cost", NrbfType::Int32Array()},
                    {"valPostifx", NrbfType::String()}}}}};
  return schema;
}

NrbfGraph Table() {
  NrbfGraph graph(PowerUpSchema());
  NrbfRef root = graph.AddObject("PowerUpData");
  NrbfRef array = graph.AddObjectArray("PowerUp", 8);
  graph.Set(root, "powerUps", array);
  graph.SetRoot(root);
  for (std::int32_t i = 0; i < 8; ++i) {
    std::vector<float> values(3 + i % 4, 0.25f * static_cast<float>(i + 1));
    std::vector<std::int32_t> cost(values.size() - 1, 500 * (i + 1));
    NrbfRef record = graph.AddObject("PowerUp");
    graph.Set(record, "powerUpDescription", graph.AddString("What power-up " + std::to_string(i) + " does, in one line"));
    graph.Set(record, "title", graph.AddString("Power-up " + std::to_string(i)));
    graph.Set(record, "maxLevel", static_cast<std::int32_t>(values.size()) - 1);
    graph.Set(record, "powerUpValues", graph.AddSingleArray(values));
    graph.Set(record, "cost", graph.AddInt32Array(cost));
    graph.Set(record, "valPostifx", graph.AddString(i % 2 ? "%" : "sec"));
    graph.SetElement(array, i, record);
  }
  return graph;
}

void CountAllocations(benchmark::State& state, std::uint64_t allocations) {
  state.counters["allocs_per_op"] =
      benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}

void BM_WritePowerUpFile(benchmark::State& state) {
  NrbfGraph graph = Table();
  std::size_t bytes = 0;
  bench::AllocationScope allocations;
  for (auto _ : state) {
    std::vector<std::uint8_t> file = WriteNrbf(graph);
    bytes = file.size();
    benchmark::DoNotOptimize(file.data());
  }
  CountAllocations(state, allocations.Count());
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}
BENCHMARK(BM_WritePowerUpFile);

void BM_ReadPowerUpFile(benchmark::State& state) {
  const std::vector<std::uint8_t> file = WriteNrbf(Table());
  bench::AllocationScope allocations;
  for (auto _ : state) {
    NrbfReadResult read = ReadNrbf(file, PowerUpSchema());
    if (!read.graph) state.SkipWithError(read.error.c_str());
    benchmark::DoNotOptimize(read.graph->NodeCount());
  }
  CountAllocations(state, allocations.Count());
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * file.size()));
}
BENCHMARK(BM_ReadPowerUpFile);

// A refused file costs no more than a good one: here the last byte is cut.
void BM_RefuseTruncatedPowerUpFile(benchmark::State& state) {
  std::vector<std::uint8_t> file = WriteNrbf(Table());
  file.pop_back();
  Log::SetEcho(false);
  for (auto _ : state) {
    NrbfReadResult read = ReadNrbf(file, PowerUpSchema());
    benchmark::DoNotOptimize(read.error.size());
  }
  Log::SetEcho(true);
}
BENCHMARK(BM_RefuseTruncatedPowerUpFile);

}  // namespace
}  // namespace plumora
