/*
 * Builds clips from tracks and events and works out a track's value at a given time. AddTween goes
 * through AddTrack, which checks key order and value kinds; ValueAt depends on that order for its
 * binary search. Adding a track or event can lengthen a clip but never shortens it.
 */
#include "platform/anim/animation_clip.h"

#include <algorithm>

#include "platform/log/assert.h"

namespace plumora {

namespace {

AnimValue::Kind KindOf(AnimatedProperty property) {
  switch (property) {
    case AnimatedProperty::LocalPosition:
    case AnimatedProperty::LocalScale:
      return AnimValue::Kind::Vec3;
    case AnimatedProperty::LocalRotation:
    case AnimatedProperty::Alpha:
      return AnimValue::Kind::Float;
    case AnimatedProperty::Color:
      return AnimValue::Kind::Color;
    case AnimatedProperty::Active:
      return AnimValue::Kind::Bool;
  }
  return AnimValue::Kind::Float;
}

}  // namespace

AnimValue AnimValue::Lerp(const AnimValue& to, float t) const {
  // Starting from a copy keeps this value's kind, so both ends should be of the same kind.
  AnimValue out = *this;
  out.x_ = plumora::Lerp(x_, to.x_, t);
  out.y_ = plumora::Lerp(y_, to.y_, t);
  out.z_ = plumora::Lerp(z_, to.z_, t);
  out.w_ = plumora::Lerp(w_, to.w_, t);
  return out;
}

AnimValue AnimationTrack::ValueAt(float time) const {
  if (keys.empty()) return {};
  // upper_bound: the first key after `time`, so a key exactly at `time` has been reached.
  auto next = std::upper_bound(keys.begin(), keys.end(), time,
                               [](float t, const Keyframe& key) { return t < key.time; });
  if (next == keys.begin()) return keys.front().value;
  if (next == keys.end()) return keys.back().value;
  const Keyframe& previous = *(next - 1);
  // The active flag holds the previous key's value until the next key is reached.
  if (property == AnimatedProperty::Active) return previous.value;
  // The divisor cannot be zero in ordered keys, since `next` lies after `time` and `previous` does
  // not. Keys at 1 and 3 give 0.5 at time 2.
  float progress = (time - previous.time) / (next->time - previous.time);
  return previous.value.Lerp(next->value, Eased(next->ease, progress));
}

AnimationClip::AnimationClip(float duration) : duration_(duration) {
  PLUMORA_ASSERT(duration >= 0, "A clip's duration cannot be negative.");
}

AnimationClip AnimationClip::Tween(const TweenDef& def) {
  AnimationClip clip;
  clip.AddTween(def);
  return clip;
}

AnimationClip& AnimationClip::AddTrack(AnimationTrack track) {
  PLUMORA_ASSERT(!track.keys.empty(), "A track needs at least one key.");
  float last = 0;
  for (const Keyframe& key : track.keys) {
    // Equal times pass, which makes a jump: the later key wins from that time on.
    PLUMORA_ASSERT(key.time >= last, "Keys of a track go in time order, from time 0 on.");
    PLUMORA_ASSERT(key.value.GetKind() == KindOf(track.property),
                   "Key values must fit the property: Vec3 for position and scale, float for rotation and "
                   "alpha, Color for colour, bool for the active flag.");
    last = key.time;
  }
  duration_ = std::max(duration_, last);
  tracks_.push_back(std::move(track));
  return *this;
}

AnimationClip& AnimationClip::AddTween(const TweenDef& def) {
  PLUMORA_ASSERT(def.duration >= 0 && def.delay >= 0, "A tween's duration and delay cannot be negative.");
  // A delay of 0.1 and a duration of 0.25 put the keys at 0.1 and 0.35. With zero duration the
  // track jumps to `to` at the delay.
  return AddTrack({.path = def.path,
                   .property = def.property,
                   .keys = {{.time = def.delay, .value = def.from},
                            {.time = def.delay + def.duration, .value = def.to, .ease = def.ease}}});
}

AnimationClip& AnimationClip::AddEvent(float time, std::string name) {
  PLUMORA_ASSERT(time >= 0, "A clip event's time cannot be negative.");
  // upper_bound lands behind events of the same time, which keeps them in the order they were
  // added.
  auto at = std::upper_bound(events_.begin(), events_.end(), time,
                             [](float t, const ClipEvent& e) { return t < e.time; });
  events_.insert(at, ClipEvent{.time = time, .name = std::move(name)});
  duration_ = std::max(duration_, time);
  return *this;
}

}  // namespace plumora
