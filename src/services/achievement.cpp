#include "services/achievement.h"

#include <algorithm>

#include "common/saturating.h"

namespace plumora {

void Achievement::IncrementNumberOfStepsDone(int amount) { NumberOfStepsDone = SaturatingAdd(NumberOfStepsDone, amount); }

void Achievement::SetNumberOfStepsDone(int value) {
  if (value >= 0 && value > NumberOfStepsDone) NumberOfStepsDone = value;
}

float Achievement::Percentage() const {
  // A list from a foreign file may hold an achievement of no steps: done as soon as it exists.
  if (NumberOfStepsToDo <= 0) return 100;
  const float done = static_cast<float>(NumberOfStepsDone) / static_cast<float>(NumberOfStepsToDo);
  return std::clamp(done, 0.0f, 1.0f) * 100;
}

}  // namespace plumora
