#pragma once
#include <vector>

#include "platform/physics/collider.h"

namespace plumora {

/// A circle; under a non-uniform scale the radius follows the larger axis.
class CircleCollider2D : public Collider2D {
 public:
  explicit CircleCollider2D(float radius = 0.5f, ColliderDef def = {});

  float Radius() const { return radius_; }
  void SetRadius(float radius);

 protected:
  void Describe(const physics_detail::Affine2& map, physics_detail::ColliderGeometry& out) const override;

 private:
  float radius_;
};

/// A box centred on the offset, turning and scaling with its object.
class BoxCollider2D : public Collider2D {
 public:
  explicit BoxCollider2D(Vec2 size = {1, 1}, ColliderDef def = {});

  Vec2 Size() const { return size_; }
  void SetSize(Vec2 size);

 protected:
  void Describe(const physics_detail::Affine2& map, physics_detail::ColliderGeometry& out) const override;

 private:
  Vec2 size_;
};

/// A convex polygon of 3 to 8 points around the offset. Points of a concave outline are
/// wrapped by their convex hull.
class PolygonCollider2D : public Collider2D {
 public:
  explicit PolygonCollider2D(std::vector<Vec2> points, ColliderDef def = {});

  const std::vector<Vec2>& Points() const { return points_; }
  /// @warning Takes 3 to 8 points.
  void SetPoints(std::vector<Vec2> points);

 protected:
  void Describe(const physics_detail::Affine2& map, physics_detail::ColliderGeometry& out) const override;

 private:
  std::vector<Vec2> points_;
};

}  // namespace plumora
