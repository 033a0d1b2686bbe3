/*
 * Times the phases of a start, reads the peak memory, and writes both into a JSON object with the
 * renderer's counts for its last frame. StartPhases keeps one moving time mark: End measures from
 * it, then advances it.
 */
#include "app/run_stats.h"

#include <sys/resource.h>

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/core/engine.h"
#include "platform/render/renderer.h"
#include "platform/render/sdl_draw.h"

namespace plumora {

StartPhases::StartPhases() : last_(std::chrono::steady_clock::now()) { phases_.reserve(8); }

void StartPhases::End(const char* phase) {
  const auto now = std::chrono::steady_clock::now();
  // The stored name is a std::string, so this compares the text and not the pointers.
  const bool known = std::any_of(phases_.begin(), phases_.end(), [phase](const auto& p) { return p.first == phase; });
  if (!known) phases_.emplace_back(phase, std::chrono::duration<double, std::milli>(now - last_).count());
  // The mark moves for a repeated phase too. With "a" ended at 5 ms and again at 8, a "b" ended at
  // 10 is given 2 ms, not 5.
  last_ = now;
}

double PeakResidentMiB() {
  rusage usage{};
  if (getrusage(RUSAGE_SELF, &usage) != 0 || usage.ru_maxrss <= 0) return -1;
  return static_cast<double>(usage.ru_maxrss) / 1024.0;  // Linux counts it in KiB
}

void AddRunStats(nlohmann::ordered_json& line, const Engine& engine, const RunStats& stats) {
  // Divided, not multiplied, by the power of ten, so the JSON shows the short decimal.
  const auto round = [](double v, double perUnit) { return std::round(v * perUnit) / perUnit; };
  if (stats.longestFrameMs) line["longest_frame_ms"] = *stats.longestFrameMs;
  nlohmann::ordered_json phases = nlohmann::ordered_json::object();
  // A factor of 1000 keeps three decimals: 12.34567 becomes 12.346.
  for (const auto& [name, ms] : stats.start.Phases()) phases[name] = round(ms, 1000);
  line["start_ms"] = phases;
  const Renderer* renderer = engine.GetModule<Renderer>();
  // Without a renderer or a drawn frame, a default DrawStats stands in, so the fields are still
  // written.
  const DrawStats drawn = renderer != nullptr && renderer->DrawnFrames() > 0 ? renderer->LastFrameStats() : DrawStats{};
  line["drawn_frames"] = renderer != nullptr ? renderer->DrawnFrames() : 0;
  line["draw_calls"] = drawn.drawCalls;
  line["texture_switches"] = drawn.textureSwitches;
  line["sprites_drawn"] = drawn.sprites;
  line["peak_rss_mib"] = round(PeakResidentMiB(), 10);
}

}  // namespace plumora
