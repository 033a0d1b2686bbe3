#pragma once
#include "platform/anim/animator.h"
#include "platform/anim/color_target.h"
#include "platform/core/engine.h"

namespace plumora::test {

inline constexpr double kFrame60 = 1.0 / 60.0;

/// A stand-in for a sprite or UI image: a colour an animation may drive.
class FakeTint : public Component, public ColorTarget {
 public:
  Color GetColor() const override { return color; }
  void SetColor(Color c) override { color = c; }
  Color color{0.2f, 0.4f, 0.6f, 1};
};

/// Counts the clip events that reach it.
class EventCounter : public Behaviour {
 public:
  void AnimationEnds() { ++ends; }
  void Halfway() { ++halfway; }
  int ends = 0;
  int halfway = 0;
};

/// A scale pop ending in the event "AnimationEnds", the shape of the game's badge animations.
inline AnimationClip PopClip(float seconds) {
  return AnimationClip::Tween({.property = AnimatedProperty::LocalScale,
                               .from = Vec3{0, 0, 1},
                               .to = Vec3{1, 1, 1},
                               .duration = seconds,
                               .ease = Ease::EaseOutBack})
      .AddEvent(seconds, "AnimationEnds");
}

}  // namespace plumora::test
