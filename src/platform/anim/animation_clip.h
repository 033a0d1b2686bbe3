#pragma once
#include <string>
#include <vector>

#include "platform/anim/easing.h"
#include "platform/core/math.h"

namespace plumora {

/// What a track of a clip drives on its target object.
enum class AnimatedProperty {
  LocalPosition,  ///< Vec3 values
  LocalScale,     ///< Vec3 values
  LocalRotation,  ///< float values, degrees about z; never wrapped, so 0 -> 360 is a full turn
  Color,          ///< Color values, written to the target's ColorTarget
  Alpha,          ///< float values: only the alpha of the target's ColorTarget (a fade)
  Active,         ///< bool values: the target object's own active flag; steps, never blends
};

/// One key's value: a float, a Vec3, a Color or a bool, matching the track's property.
class AnimValue {
 public:
  enum class Kind { Float, Vec3, Color, Bool };

  AnimValue() = default;
  AnimValue(float v) : kind_(Kind::Float), x_(v) {}  // NOLINT: keys read as data
  AnimValue(Vec3 v) : kind_(Kind::Vec3), x_(v.x), y_(v.y), z_(v.z) {}  // NOLINT
  AnimValue(Color c) : kind_(Kind::Color), x_(c.r), y_(c.g), z_(c.b), w_(c.a) {}  // NOLINT
  AnimValue(bool on) : kind_(Kind::Bool), x_(on ? 1.0f : 0.0f) {}  // NOLINT

  /// What the value was made from, which the track's property must take.
  Kind GetKind() const { return kind_; }
  /// The value read as a float, a Vec3, a Color or a bool.
  float AsFloat() const { return x_; }
  Vec3 AsVec3() const { return {x_, y_, z_}; }
  Color AsColor() const { return {x_, y_, z_, w_}; }
  bool AsBool() const { return x_ != 0; }
  /// Component-wise blend from this value (t = 0) to `to` (t = 1); t may overshoot.
  AnimValue Lerp(const AnimValue& to, float t) const;

 private:
  Kind kind_ = Kind::Float;
  float x_ = 0;
  float y_ = 0;
  float z_ = 0;
  float w_ = 0;
};

/// A key of a track: at `time` the track has `value`.
struct Keyframe {
  float time = 0;
  AnimValue value{};
  /// Shapes the way from the previous key to this one.
  Ease ease = Ease::Linear;
};

/// One property of one object animated over time. Before its first key a track holds the
/// first value, after its last key the last value.
struct AnimationTrack {
  /// The target: a path of child names below the animator's object ("a/b"); "" is the
  /// animator's own object.
  std::string path{};
  AnimatedProperty property = AnimatedProperty::LocalScale;
  /// In time order; values of the kind `property` takes.
  std::vector<Keyframe> keys{};

  /// The track's value at `time` seconds into the clip.
  AnimValue ValueAt(float time) const;
};

/// A two-key track, the common case: `from` at `delay`, `to` at `delay + duration`.
struct TweenDef {
  std::string path{};  ///< see AnimationTrack::path
  AnimatedProperty property = AnimatedProperty::LocalScale;
  AnimValue from{};
  AnimValue to{};
  float duration = 0.25f;
  float delay = 0;
  Ease ease = Ease::Linear;
};

/// A named moment of a clip at which the animator calls the operations bound to `name`.
struct ClipEvent {
  float time = 0;
  std::string name{};
};

/// A short animation: tracks of keyframes and named events over a duration. Clips are
/// plain data, built in scene recipes and copied into the animator states that play them:
///   AnimationClip::Tween({.property = AnimatedProperty::LocalScale, .from = Vec3{0, 0, 1},
///                         .to = Vec3{1, 1, 1}, .duration = 0.3f, .ease = Ease::EaseOutBack})
///       .AddEvent(0.3f, "AnimationEnds");
class AnimationClip {
 public:
  AnimationClip() = default;
  /// A clip at least `duration` seconds long (tracks and events may make it longer).
  explicit AnimationClip(float duration);
  /// A clip made of one tween.
  static AnimationClip Tween(const TweenDef& def);

  /// Adds a track; the clip lasts at least until the track's last key.
  /// @warning Keys must be in time order and of the kind the property takes.
  AnimationClip& AddTrack(AnimationTrack track);
  /// Adds a two-key track, see TweenDef.
  AnimationClip& AddTween(const TweenDef& def);
  /// Adds an event at `time` seconds; the clip lasts at least until then.
  AnimationClip& AddEvent(float time, std::string name);

  /// Seconds from the first frame to the last.
  float Duration() const { return duration_; }
  /// In the order they were added.
  const std::vector<AnimationTrack>& Tracks() const { return tracks_; }
  /// In time order; events at the same time keep the order they were added in.
  const std::vector<ClipEvent>& Events() const { return events_; }

 private:
  float duration_ = 0;
  std::vector<AnimationTrack> tracks_;
  std::vector<ClipEvent> events_;
};

}  // namespace plumora
