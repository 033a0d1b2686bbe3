/*
 * Turns circles, boxes and polygons into collider geometry: Describe adds the offset to the local
 * shape, passes it through the given map and fills the output. Each setter stores its value before
 * calling ShapeChanged, so whatever that call triggers finds the new shape.
 */
#include "platform/physics/shape_colliders.h"

#include "platform/log/assert.h"

namespace plumora {

using physics_detail::Affine2;
using physics_detail::ColliderGeometry;

CircleCollider2D::CircleCollider2D(float radius, ColliderDef def) : Collider2D(def), radius_(radius) {}

void CircleCollider2D::SetRadius(float radius) {
  radius_ = radius;
  ShapeChanged();
}

void CircleCollider2D::Describe(const Affine2& map, ColliderGeometry& out) const {
  out.isCircle = true;
  out.center = map.Apply(Offset());
  // A circle stays a circle under a non-uniform scale, so one stretch factor has to serve both
  // axes.
  out.radius = radius_ * map.MaxStretch();
}

BoxCollider2D::BoxCollider2D(Vec2 size, ColliderDef def) : Collider2D(def), size_(size) {}

void BoxCollider2D::SetSize(Vec2 size) {
  size_ = size;
  ShapeChanged();
}

void BoxCollider2D::Describe(const Affine2& map, ColliderGeometry& out) const {
  // Size (2, 1) with no offset gives corners (-1, -0.5), (1, -0.5), (1, 0.5) and (-1, 0.5) before
  // mapping, counter-clockwise.
  const Vec2 h = size_ * 0.5f;
  const Vec2 c = Offset();
  out.isCircle = false;
  out.count = 4;
  out.points[0] = map.Apply(c + Vec2{-h.x, -h.y});
  out.points[1] = map.Apply(c + Vec2{h.x, -h.y});
  out.points[2] = map.Apply(c + Vec2{h.x, h.y});
  out.points[3] = map.Apply(c + Vec2{-h.x, h.y});
}

PolygonCollider2D::PolygonCollider2D(std::vector<Vec2> points, ColliderDef def) : Collider2D(def) {
  SetPoints(std::move(points));
}

void PolygonCollider2D::SetPoints(std::vector<Vec2> points) {
  // The upper bound matters to Describe, which writes one output point per stored point.
  PLUMORA_ASSERT(points.size() >= 3 && points.size() <= static_cast<std::size_t>(physics_detail::kMaxPolygonPoints),
                 "A PolygonCollider2D takes 3 to 8 points; split larger outlines into several colliders.");
  points_ = std::move(points);
  ShapeChanged();
}

void PolygonCollider2D::Describe(const Affine2& map, ColliderGeometry& out) const {
  out.isCircle = false;
  out.count = static_cast<int>(points_.size());
  for (std::size_t i = 0; i < points_.size(); ++i) out.points[i] = map.Apply(Offset() + points_[i]);
}

}  // namespace plumora
