#pragma once
#include <benchmark/benchmark.h>

namespace plumora::bench {

/// Prints each benchmark as one row of a short table a person can read: the name, the wall
/// time per operation, the allocations per operation (the first counter whose name starts
/// with "allocs") and every other counter as name=value.
class TableReporter : public benchmark::BenchmarkReporter {
 public:
  /// `header`: print the column titles first (off when several programs share one table).
  explicit TableReporter(bool header) : header_(header) {}

  bool ReportContext(const Context& context) override;
  void ReportRuns(const std::vector<Run>& runs) override;

 private:
  bool header_;
};

}  // namespace plumora::bench
