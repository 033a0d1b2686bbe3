#pragma once
#include "platform/core/math.h"

namespace plumora {

/// An axis-aligned box in world units, as a collider's `Bounds()` reports it.
struct Bounds2D {
  Vec2 min;
  Vec2 max;

  Vec2 Center() const { return (min + max) * 0.5f; }
  Vec2 Size() const { return max - min; }
  /// Half the size.
  Vec2 Extents() const { return Size() * 0.5f; }
  bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  /// True when the two boxes share at least a point.
  bool Intersects(const Bounds2D& o) const {
    return min.x <= o.max.x && o.min.x <= max.x && min.y <= o.max.y && o.min.y <= max.y;
  }
};

}  // namespace plumora
