/*
 * Moves the lit alpha one arrow along per elapsed interval; an empty list is left alone.
 */
#include "course/arrows_animation.h"

#include "platform/render/sprite_renderer.h"
#include "platform/time/clock.h"

namespace plumora {

namespace {
void SetAlpha(const Ref<SpriteRenderer>& arrow, float alpha) {
  if (SpriteRenderer* sr = arrow.Get()) sr->color.a = alpha;
}
}  // namespace

void ArrowsAnimation::Update() {
  if (arrows.empty()) return;
  if (timePassed_ < timeInterval) {
    timePassed_ += Time::DeltaTime();
    return;
  }
  timePassed_ = 0;
  SetAlpha(arrows[idx_], alphaValue);
  // After the last arrow the index wraps to 0; with a single arrow it stays 0, and that arrow
  // lights again at once.
  idx_ = idx_ + 1 == arrows.size() ? 0 : idx_ + 1;
  SetAlpha(arrows[idx_], 1);
}

}  // namespace plumora
