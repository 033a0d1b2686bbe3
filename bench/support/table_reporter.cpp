/*
 * Turns each benchmark run into one fixed-width line on stdout. The titles and the rows go through
 * the same format string, so their columns line up, and small helpers build the cells from the
 * run's raw figures.
 */
#include "support/table_reporter.h"

#include <cmath>
#include <cstdio>
#include <string>

namespace plumora::bench {

namespace {

// Must equal the 44 in kRow: the format pads short names but does not cut long ones, so Name does.
constexpr int kNameWidth = 44;
constexpr const char* kRow = "%-44s %10s %10s%s\n";

// Three significant digits, without a trailing ".0" on whole numbers; millions and more
// with a suffix.
std::string Number(double value) {
  char text[32];
  if (std::abs(value) >= 1e9) {
    std::snprintf(text, sizeof text, "%.3gG", value / 1e9);
  } else if (std::abs(value) >= 1e6) {
    std::snprintf(text, sizeof text, "%.3gM", value / 1e6);
  } else if (std::abs(value) >= 1000 || value == std::floor(value)) {
    // "%.3g" would turn 12345 into 1.23e+04, so thousands are printed in full.
    std::snprintf(text, sizeof text, "%.0f", value);
  } else {
    std::snprintf(text, sizeof text, "%.3g", value);
  }
  return text;
}

std::string Duration(double nanoseconds) {
  static constexpr struct {
    double scale;
    const char* unit;
  } kUnits[] = {{1e9, "s"}, {1e6, "ms"}, {1e3, "us"}, {1, "ns"}};
  // Largest unit first: 1500 ns is too small for s and ms and becomes "1.5 us". The last unit
  // takes whatever is left, zero and fractions included.
  for (const auto& u : kUnits) {
    if (nanoseconds >= u.scale || u.scale == 1) return Number(nanoseconds / u.scale) + " " + u.unit;
  }
  return {};
}

std::string Name(const benchmark::BenchmarkReporter::Run& run) {
  std::string name = run.run_name.function_name;
  if (name.rfind("BM_", 0) == 0) name.erase(0, 3);
  if (!run.run_name.args.empty()) name += "/" + run.run_name.args;
  if (run.run_type == benchmark::BenchmarkReporter::Run::RT_Aggregate) name += "_" + run.aggregate_name;
  if (name.size() > kNameWidth) name.resize(kNameWidth);
  return name;
}

}  // namespace

bool TableReporter::ReportContext(const Context&) {
  if (header_) {
    std::printf(kRow, "Benchmark", "Time/op", "Allocs/op", "  Counters");
    std::printf("%s\n", std::string(100, '-').c_str());
  }
  return true;
}

void TableReporter::ReportRuns(const std::vector<Run>& runs) {
  for (const Run& run : runs) {
    if (run.error_occurred) {
      std::printf(kRow, Name(run).c_str(), "-", "-", ("  error: " + run.error_message).c_str());
      continue;
    }
    // The multiplier is units per second, so 2 us gives 2 / 1e6 * 1e9 = 2000 ns.
    const double nanoseconds = run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit) * 1e9;
    std::string allocations = "-";
    std::string others;
    for (const auto& [name, counter] : run.counters) {
      // The "-" also means none found yet, so a second "allocs" counter lands among the others.
      if (allocations == "-" && name.rfind("allocs", 0) == 0) {
        allocations = Number(counter.value);
      } else {
        others += "  " + name + "=" + Number(counter.value);
      }
    }
    std::printf(kRow, Name(run).c_str(), Duration(nanoseconds).c_str(), allocations.c_str(), others.c_str());
  }
  std::fflush(stdout);
}

}  // namespace plumora::bench
