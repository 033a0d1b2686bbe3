/*
 * Turns, pulses and recolours the rays each frame; each finished blend hands its end colour on as
 * the next start, so the colour never jumps.
 */
#include "course/rotate_rays.h"

#include "course/random_color.h"
#include "platform/core/transform.h"
#include "platform/time/clock.h"
#include "platform/ui/image.h"

namespace plumora {

namespace {
Color RandomRayColor() { return RandomColorHSV(0.0f, 1.0f, 0.6f, 1.0f, 1.0f, 1.0f); }
}  // namespace

void RotateRays::Start() {
  // Compared with a sum of fixed steps: at a step of 0.02 a blend takes 150 frames.
  duration_ = 3;
  endColor_ = RandomRayColor();
}

void RotateRays::Update() {
  const float dt = Time::DeltaTime();
  transform().Rotate(rotationSpeed * dt);
  Vec3 scale = transform().LocalScale();
  // Tested before the step, so the scale can slightly overshoot either limit.
  if (scale.x > 1.15f || scale.x < 1) scalingSpeed = -scalingSpeed;
  scale.x += scalingSpeed * dt;
  scale.y += scalingSpeed * dt;
  transform().SetLocalScale(scale);
  if (colorChangePercent_ >= 1) {
    startColor_ = endColor_;
    endColor_ = RandomRayColor();
    colorChangePercent_ = 0;
    startTime_ = 0;
  }
  startTime_ += Time::FixedDeltaTime();
  colorChangePercent_ = Clamp(startTime_ / duration_, 0, 1);
  if (Image* image = rays.Get()) image->SetColor(startColor_.Lerp(endColor_, colorChangePercent_));
}

}  // namespace plumora
