/*
 * Animates a ring of images from one progress number, t, running from 0 to 1. Play and Update both
 * hand t to Show, which works out each spark's place, size, turn and visibility afresh.
 */
#include "platform/ui/spark_burst.h"

#include <algorithm>
#include <cmath>

#include "platform/core/game_object.h"
#include "platform/time/clock.h"
#include "platform/ui/image.h"

namespace plumora {

namespace {
constexpr float kPi = 3.14159265f;
}  // namespace

void UISparkBurst::Play() {
  elapsed_ = 0;
  playing_ = true;
  Show(0);
}

void UISparkBurst::Update() {
  if (!playing_) return;
  elapsed_ += Time::UnscaledDeltaTime();
  // Cleared before the last Show, which then hides the sparks because it sets their active state
  // from playing_.
  if (elapsed_ >= seconds) playing_ = false;
  Show(std::min(elapsed_ / seconds, 1.0f));
}

void UISparkBurst::Show(float t) {
  // Halfway through time, t = 0.5 gives 0.75 of the reach, while swell peaks at 1.
  const float out = 1 - (1 - t) * (1 - t);  // fast, then slowing down
  const float swell = std::sin(kPi * t);
  const auto count = static_cast<float>(sparks.size());
  for (std::size_t i = 0; i < sparks.size(); ++i) {
    Image* spark = sparks[i].Get();
    if (spark == nullptr) continue;
    spark->gameObject().SetActive(playing_);
    // Every other spark flies a little shorter, so the burst is no perfect ring.
    const float angle = 2 * kPi * static_cast<float>(i) / count;
    const float length = reach * out * (i % 2 == 0 ? 1.0f : 0.7f);
    spark->transform().SetLocalPosition({std::cos(angle) * length, std::sin(angle) * length, 0});
    spark->transform().SetLocalScale({swell, swell, 1});
    spark->transform().SetLocalRotation(180 * t);
  }
}

}  // namespace plumora
