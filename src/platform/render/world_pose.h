#pragma once
#include "platform/core/transform.h"

namespace plumora {

/// Where an object is drawn this frame, in world space.
struct WorldPose {
  Vec3 position{};
  /// Degrees counter-clockwise about z.
  float rotation = 0;
  Vec2 scale{1, 1};
};

/// The pose every renderer draws its object at. Today it is the transform's world pose;
/// this is the one place where rigid bodies will be drawn interpolated between fixed
/// steps (game logic always reads the real transform).
inline WorldPose DrawPose(const Transform& transform) {
  const Vec3 s = transform.LossyScale();
  return {transform.Position(), transform.Rotation(), {s.x, s.y}};
}

/// A point of the object's local space at `pose`.
inline Vec2 PosePoint(const WorldPose& pose, Vec2 local) {
  return pose.position.XY() + RotateDegrees({local.x * pose.scale.x, local.y * pose.scale.y}, pose.rotation);
}

}  // namespace plumora
