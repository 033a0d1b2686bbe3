/*
 * Looks up a colour along [0, 1] by walking a fixed array of stops. Evaluate relies on what the
 * constructors set up: at least one stop, with times clamped and ascending.
 */
#include "platform/render/gradient.h"

#include "platform/log/assert.h"

namespace plumora {

Gradient::Gradient(Color color) noexcept { keys_[0] = {0, color}; }

Gradient::Gradient(std::initializer_list<GradientKey> keys) noexcept {
  PLUMORA_ASSERT(keys.size() >= 1 && keys.size() <= kMaxKeys, "A Gradient takes between 1 and 8 stops.");
  count_ = 0;
  float last = 0;
  for (const GradientKey& key : keys) {
    const float t = Clamp(key.time, 0, 1);
    PLUMORA_ASSERT(count_ == 0 || t >= last, "Gradient stops go in ascending time.");
    keys_[static_cast<std::size_t>(count_++)] = {t, key.color};
    last = t;
  }
}

Color Gradient::Evaluate(float t) const {
  t = Clamp(t, 0, 1);
  if (t <= keys_[0].time) return keys_[0].color;
  for (int i = 1; i < count_; ++i) {
    const GradientKey& b = keys_[static_cast<std::size_t>(i)];
    if (t <= b.time) {
      const GradientKey& a = keys_[static_cast<std::size_t>(i - 1)];
      const float span = b.time - a.time;
      // Stops at 0.2 and 0.6 with t = 0.3 blend by 0.25. Where two stops share a time, that exact
      // t gives the earlier one's colour.
      return span <= 0 ? b.color : a.color.Lerp(b.color, (t - a.time) / span);
    }
  }
  return keys_[static_cast<std::size_t>(count_ - 1)].color;
}

}  // namespace plumora
