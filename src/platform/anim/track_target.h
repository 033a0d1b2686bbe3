#pragma once
#include "platform/anim/animation_clip.h"
#include "platform/anim/color_target.h"
#include "platform/core/game_object.h"
#include "platform/core/handle.h"

namespace plumora {

/// Where one track writes: the object at the track's path below the animator's object
/// (and, for colour tracks, its first ColorTarget), held by handle and looked up again
/// whenever it has gone missing, so templates and scene changes never leave a stale pointer.
class TrackTarget {
 public:
  /// Looks the target up below `root`; quiet when it is missing, as it may appear later.
  void Resolve(GameObject& root, const AnimationTrack& track);
  /// Writes `value` to the target, looking it up again if it has gone; a target that
  /// cannot be found is skipped, with one warning for the life of this binding.
  void Apply(GameObject& root, const AnimationTrack& track, const AnimValue& value);

 private:
  bool Found(const AnimationTrack& track) const;

  Ref<GameObject> object_;
  Ref<ColorTarget> color_;
  bool warned_ = false;
};

}  // namespace plumora
