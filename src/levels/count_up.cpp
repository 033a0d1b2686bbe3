#include "levels/count_up.h"

#include <algorithm>
#include <limits>
#include <string>

#include "common/scene_refs.h"
#include "platform/time/clock.h"

namespace plumora {

namespace {
// The count runs on floats, in which the largest counts round up past the largest int.
int WholeOf(float value) {
  constexpr float kLargest = static_cast<float>(std::numeric_limits<int>::max());
  return value >= kLargest ? std::numeric_limits<int>::max() : static_cast<int>(value);
}
}  // namespace

Routine LevelCountUp(float time, float initialValue, float endValue, Ref<Text> field) {
  for (float progress = 0; progress < time;) {
    progress += Time::FixedDeltaTime();
    const float t = std::clamp(progress / time, 0.0f, 1.0f);
    SetText(field, std::to_string(WholeOf(initialValue + t * (endValue - initialValue))));
    co_await NextFrame{};
  }
  SetText(field, std::to_string(WholeOf(endValue)));
}

}  // namespace plumora
