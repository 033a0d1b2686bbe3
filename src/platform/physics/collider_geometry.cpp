/*
 * Composes the maps that carry a collider's local shape into the world or its body's frame, and
 * tests whether an outline is large enough for Box2D to build.
 */
#include "platform/physics/collider_geometry.h"

#include <box2d/b2_common.h>

#include <algorithm>
#include <cmath>

#include "platform/core/transform.h"

namespace plumora::physics_detail {

namespace {
float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

// One level of the hierarchy, as Transform applies it: scale, then rotate, then move.
Affine2 LocalMap(const Transform& t) {
  Vec3 s = t.LocalScale();
  Vec3 p = t.LocalPosition();
  return {RotateDegrees({s.x, 0}, t.LocalRotation()), RotateDegrees({0, s.y}, t.LocalRotation()), {p.x, p.y}};
}

// Applies inner first. Axes are directions, so they skip outer's origin; only inner's origin takes
// the full map.
Affine2 Then(const Affine2& outer, const Affine2& inner) {
  return {outer.ex * inner.ex.x + outer.ey * inner.ex.y, outer.ex * inner.ey.x + outer.ey * inner.ey.y,
          outer.Apply(inner.origin)};
}
}  // namespace

float Affine2::MaxStretch() const { return std::max(ex.Length(), ey.Length()); }

Affine2 MapInto(const Transform& from, const Transform* frame) {
  Affine2 map;
  for (const Transform* t = &from; t != nullptr && t != frame; t = t->Parent()) map = Then(LocalMap(*t), map);
  if (frame != nullptr) {
    // A Box2D body has no scale, so frame's own is multiplied in here: under scale 2, a child at x
    // = 3 lands at 6.
    const Vec3 s = frame->LossyScale();
    map = {
        {map.ex.x * s.x, map.ex.y * s.y}, {map.ey.x * s.x, map.ey.y * s.y}, {map.origin.x * s.x, map.origin.y * s.y}};
  }
  return map;
}

bool ColliderGeometry::IsDegenerate() const {
  // The negated test also catches a NaN radius.
  if (isCircle) return !(radius > 0);
  // Box2D welds points closer than half a linear slop and needs three that are not in line.
  const float weld = 0.5f * b2_linearSlop;
  std::array<Vec2, kMaxPolygonPoints> unique{};
  int n = 0;
  for (int i = 0; i < count; ++i) {
    bool near = false;
    for (int j = 0; j < n && !near; ++j) near = (points[i] - unique[j]).Length() < weld;
    if (!near) unique[n++] = points[i];
  }
  float largest = 0;
  for (int i = 0; i < n; ++i) {
    for (int j = i + 1; j < n; ++j) {
      for (int k = j + 1; k < n; ++k) {
        // The cross product is twice the triangle's area: (0,0), (1,0), (2,0) give 0. Fewer than
        // three distinct points never get here and leave largest at 0.
        largest = std::max(largest, std::abs(Cross(unique[j] - unique[i], unique[k] - unique[i])));
      }
    }
  }
  return largest < weld * weld;
}

}  // namespace plumora::physics_detail
