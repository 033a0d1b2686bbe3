#pragma once
#include <array>

#include "platform/core/math.h"

namespace plumora {

class Transform;

namespace physics_detail {

/// A 2D affine map p -> origin + ex * p.x + ey * p.y: where a collider's local space lands
/// in the world, or in the frame of the body that carries it.
struct Affine2 {
  Vec2 ex{1, 0};
  Vec2 ey{0, 1};
  Vec2 origin{};

  Vec2 Apply(Vec2 p) const { return origin + ex * p.x + ey * p.y; }
  /// The longer of the two mapped axes: a circle's radius grows by this under scale.
  float MaxStretch() const;
  bool operator==(const Affine2&) const = default;
};

/// Maps the local space of `from` up its parents to `frame` (an ancestor or `from` itself,
/// left out) and then scales by frame's lossy scale: the shape in the frame of a body that
/// sits at frame's world position and rotation. With `frame` nullptr it maps to the world.
/// The map is composed from local values only, so it is bit-for-bit the same from step to
/// step while no local position, rotation or scale on the way changes.
Affine2 MapInto(const Transform& from, const Transform* frame);

/// The most points a polygon collider may have (Box2D's limit).
inline constexpr int kMaxPolygonPoints = 8;

/// A collider's outline in one space: a circle, or a convex polygon.
struct ColliderGeometry {
  bool isCircle = false;
  Vec2 center{};
  float radius = 0;
  std::array<Vec2, kMaxPolygonPoints> points{};
  int count = 0;

  /// Too small or too flat to collide: a zero radius, or a polygon whose points are all
  /// within a few millimetres of one line (Box2D cannot build such a polygon).
  bool IsDegenerate() const;
};

}  // namespace physics_detail
}  // namespace plumora
