// The main of every program in bench/: Google Benchmark's flags, with the results as rows of
// one table unless another format is asked for. `--no_header` leaves out the column titles,
// so scripts/bench prints one table for all programs.
#include <benchmark/benchmark.h>

#include <string_view>
#include <vector>

#include "support/table_reporter.h"

int main(int argc, char** argv) {
  bool header = true;
  bool ownFormat = false;
  std::vector<char*> args;
  for (int i = 0; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--no_header") {
      header = false;
      continue;
    }
    if (arg.rfind("--benchmark_format", 0) == 0) ownFormat = true;
    args.push_back(argv[i]);
  }
  int count = static_cast<int>(args.size());
  benchmark::Initialize(&count, args.data());
  if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 1;
  if (ownFormat) {
    benchmark::RunSpecifiedBenchmarks();
  } else {
    plumora::bench::TableReporter table(header);
    benchmark::RunSpecifiedBenchmarks(&table);
  }
  benchmark::Shutdown();
  return 0;
}
