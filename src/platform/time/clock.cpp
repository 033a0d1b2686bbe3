#include "platform/time/clock.h"

#include <algorithm>

#include "platform/core/engine.h"

namespace plumora {

namespace {
// Frame lengths are sums of binary fractions such as 1/60; a step that is due up to this
// much early still runs, so 50 steps at 0.02 s take exactly one simulated second.
constexpr double kTimeEpsilon = 1e-7;
}  // namespace

int Clock::BeginFrame(double realSeconds) {
  ++frameCount_;
  double real = std::max(0.0, realSeconds);
  unscaledDeltaTime_ = static_cast<float>(real);
  unscaledElapsed_ += real;
  double scaled = std::min(real, static_cast<double>(kMaxDeltaTime)) * timeScale_;
  deltaTime_ = static_cast<float>(scaled);
  elapsed_ += scaled;

  accumulator_ += scaled;
  int steps = 0;
  while (accumulator_ + kTimeEpsilon >= kFixedDeltaTime && steps < kMaxFixedStepsPerFrame) {
    accumulator_ -= kFixedDeltaTime;
    ++steps;
  }
  // Past the cap the remaining time is dropped; a step taken up to epsilon early owes nothing.
  if (steps == kMaxFixedStepsPerFrame || accumulator_ < 0) accumulator_ = 0;
  return steps;
}

float Time::DeltaTime() { return Engine::Current().GetClock().DeltaTime(); }
float Time::UnscaledDeltaTime() { return Engine::Current().GetClock().UnscaledDeltaTime(); }
float Time::FixedDeltaTime() { return Engine::Current().GetClock().FixedDeltaTime(); }
float Time::TimeScale() { return Engine::Current().GetClock().TimeScale(); }
void Time::SetTimeScale(float scale) { Engine::Current().GetClock().SetTimeScale(scale); }
double Time::Elapsed() { return Engine::Current().GetClock().Elapsed(); }
double Time::UnscaledElapsed() { return Engine::Current().GetClock().UnscaledElapsed(); }
std::int64_t Time::FrameCount() { return Engine::Current().GetClock().FrameCount(); }

}  // namespace plumora
