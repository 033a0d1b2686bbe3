#pragma once
#include <chrono>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace plumora {

class Engine;

/// Where the time of a start went: phases in the order they ended, each timed from the end
/// of the one before (the first from the moment the object was made).
class StartPhases {
 public:
  StartPhases();
  /// Ends `phase` now. A phase ended twice keeps its first time.
  void End(const char* phase);
  /// The phases so far with their milliseconds.
  const std::vector<std::pair<std::string, double>>& Phases() const { return phases_; }

 private:
  std::chrono::steady_clock::time_point last_;
  std::vector<std::pair<std::string, double>> phases_;
};

/// What `--stats` measures of a run beside what the frames leave behind.
struct RunStats {
  StartPhases start;
  /// The wall time of the slowest frame; measured by headless runs only.
  std::optional<double> longestFrameMs;
};

/// The most memory this process has held resident so far, in MiB; -1 where the system does
/// not tell.
double PeakResidentMiB();

/// The fields `--stats` adds to the JSON line: "longest_frame_ms" (when measured), "start_ms"
/// (the phases), the last drawn frame's "draw_calls", "texture_switches" and "sprites_drawn"
/// (0 when no frame was drawn), "drawn_frames" and "peak_rss_mib".
void AddRunStats(nlohmann::ordered_json& line, const Engine& engine, const RunStats& stats);

}  // namespace plumora
