#pragma once
#include <cstdint>

namespace plumora {

/// The engine's clocks for one game: scaled and unscaled frame time, the fixed physics
/// step and the global time scale. The fixed steps consume scaled time through an
/// accumulator, so a time scale of 0 runs no physics at all.
class Clock {
 public:
  /// A long hitch (a debugger stop, a phone call) advances scaled time by at most this.
  static constexpr float kMaxDeltaTime = 1.0f / 3.0f;
  /// Length of one physics step, in scaled seconds.
  static constexpr float kFixedDeltaTime = 0.02f;
  /// Fixed steps per frame are capped; time beyond the cap is dropped, never owed.
  static constexpr int kMaxFixedStepsPerFrame = 20;

  /// Advances the clocks by one frame of `realSeconds` and returns how many fixed steps
  /// this frame runs.
  int BeginFrame(double realSeconds);

  /// Scaled frame time; inside a fixed step, the fixed step length.
  float DeltaTime() const { return inFixedStep_ ? kFixedDeltaTime : deltaTime_; }
  float UnscaledDeltaTime() const { return unscaledDeltaTime_; }
  float FixedDeltaTime() const { return kFixedDeltaTime; }
  float TimeScale() const { return timeScale_; }
  /// Takes effect for the frames that follow; negative scales are refused as 0.
  void SetTimeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }
  /// Scaled seconds since the game started.
  double Elapsed() const { return elapsed_; }
  /// Real seconds since the game started.
  double UnscaledElapsed() const { return unscaledElapsed_; }
  /// Frames begun so far (the first frame is 1).
  std::int64_t FrameCount() const { return frameCount_; }
  /// How far the scaled clock is into the next fixed step, in [0, 1): renderers draw
  /// bodies this far between their last two physics poses.
  float FixedStepFraction() const { return static_cast<float>(accumulator_ / kFixedDeltaTime); }
  bool InFixedStep() const { return inFixedStep_; }
  void SetInFixedStep(bool inside) { inFixedStep_ = inside; }

 private:
  float timeScale_ = 1;
  float deltaTime_ = 0;
  float unscaledDeltaTime_ = 0;
  double elapsed_ = 0;
  double unscaledElapsed_ = 0;
  double accumulator_ = 0;
  std::int64_t frameCount_ = 0;
  bool inFixedStep_ = false;
};

/// The running game's clocks, for behaviours.
class Time {
 public:
  static float DeltaTime();
  static float UnscaledDeltaTime();
  static float FixedDeltaTime();
  static float TimeScale();
  static void SetTimeScale(float scale);
  static double Elapsed();
  static double UnscaledElapsed();
  static std::int64_t FrameCount();
};

}  // namespace plumora
