#pragma once
#include <cstdint>
#include <filesystem>

#include "app/front_end.h"
#include "platform/core/engine.h"

namespace plumora {

/// How a stretch of back-to-back runs is played.
struct EndlessRunsDef {
  /// Seed of the first run; run k (counting from 0) is played with `firstSeed + k`.
  std::uint64_t firstSeed = 1;
  /// Simulated length of one frame.
  double frameSeconds = 1.0 / 60.0;
  /// Frames after which a run still flying is ended and the next one started (0: never), so a
  /// stretch sees "Game" reloaded however well the autopilot flies.
  std::int64_t longestRun = 0;
  /// The off-screen picture (by default drawn only when a picture is asked for).
  OffscreenDef picture{};
};

/// The autopilot playing endless runs of "Game" back to back, headless and in-process, with
/// the settings in memory and the save files in a fresh data directory of its own (removed
/// afterwards). When a run rests on the game-over panel, the next frame starts a new run:
/// "Game" is loaded again at time scale 1 with that run's seed. The benchmarks and the
/// soak test drive it one frame at a time and look at the engine in between.
/// @warning One at a time: it sets the process-wide settings store, data directory and log
/// echo (off while it lives).
class EndlessRuns {
 public:
  explicit EndlessRuns(EndlessRunsDef def = {});
  ~EndlessRuns();
  EndlessRuns(const EndlessRuns&) = delete;
  EndlessRuns& operator=(const EndlessRuns&) = delete;

  /// Plays one frame, after starting the next run if the last one is over (or has reached
  /// `longestRun`).
  void Frame();
  /// The bird is flying: no death, revive offer, panel or pause halts the run.
  bool InPlay() const;
  /// The run has ended and rests on the game-over panel.
  bool RunIsOver() const;

  /// Runs started, the current one included.
  int Runs() const { return runs_; }
  /// The current run's seed.
  std::uint64_t RunSeed() const { return def_.firstSeed + static_cast<std::uint64_t>(runs_ - 1); }
  /// Frames played in the current run.
  std::int64_t RunFrames() const { return runFrames_; }
  /// Frames played in all runs.
  std::int64_t Frames() const { return frames_; }
  Engine& GetEngine() { return engine_; }

 private:
  void StartRun();

  EndlessRunsDef def_;
  std::filesystem::path dataDir_;  // before the engine: its managers open files in it
  Engine engine_;
  int runs_ = 0;
  std::int64_t runFrames_ = 0;
  std::int64_t frames_ = 0;
};

}  // namespace plumora
