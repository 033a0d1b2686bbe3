/*
 * Connects an animation track to the object, and for colour tracks the component, that it writes
 * to. Apply searches by path only when Found reports a lost handle, so a living target costs no
 * lookup per frame.
 */
#include "platform/anim/track_target.h"

#include "platform/log/log.h"

namespace plumora {

namespace {

bool DrivesColor(AnimatedProperty property) {
  return property == AnimatedProperty::Color || property == AnimatedProperty::Alpha;
}

}  // namespace

void TrackTarget::Resolve(GameObject& root, const AnimationTrack& track) {
  GameObject* object = nullptr;
  if (track.path.empty()) {
    object = &root;
  } else if (Transform* found = root.transform().Find(track.path)) {
    object = &found->gameObject();
  }
  // Both handles are replaced together. An object without a colour component leaves only color_
  // empty, which lets Apply tell the two failures apart in its warning.
  object_ = object;
  color_ = object != nullptr && DrivesColor(track.property) ? object->GetComponent<ColorTarget>() : nullptr;
}

bool TrackTarget::Found(const AnimationTrack& track) const {
  return object_ && (!DrivesColor(track.property) || color_);
}

void TrackTarget::Apply(GameObject& root, const AnimationTrack& track, const AnimValue& value) {
  if (!Found(track)) Resolve(root, track);
  if (!Found(track)) {
    if (!warned_) {
      warned_ = true;
      Log::Warning(Log::Format(object_ ? "anim: no colour target at \"{0}\" below \"{1}\""
                                       : "anim: no object at \"{0}\" below \"{1}\"",
                               track.path, root.Name()));
    }
    return;
  }
  Transform& transform = object_->transform();
  switch (track.property) {
    case AnimatedProperty::LocalPosition:
      transform.SetLocalPosition(value.AsVec3());
      break;
    case AnimatedProperty::LocalScale:
      transform.SetLocalScale(value.AsVec3());
      break;
    case AnimatedProperty::LocalRotation:
      transform.SetLocalRotation(value.AsFloat());
      break;
    case AnimatedProperty::Color: {
      // An overshooting ease may leave [0, 1]; colours never do.
      Color c = value.AsColor();
      color_->SetColor({Clamp(c.r, 0, 1), Clamp(c.g, 0, 1), Clamp(c.b, 0, 1), Clamp(c.a, 0, 1)});
      break;
    }
    case AnimatedProperty::Alpha:
      // Starts from the colour shown now, so red, green and blue keep whatever a colour track or
      // game code gave them.
      color_->SetColor(color_->GetColor().WithAlpha(Clamp(value.AsFloat(), 0, 1)));
      break;
    case AnimatedProperty::Active:
      // SetActive can run behaviours' moments and even switch the animator's state, so it is
      // called only on a real change, not every frame.
      if (object_->ActiveSelf() != value.AsBool()) object_->SetActive(value.AsBool());
      break;
  }
}

}  // namespace plumora
