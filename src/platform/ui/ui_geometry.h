#pragma once
#include <algorithm>

#include "platform/core/math.h"

namespace plumora {

/// An axis-aligned rectangle: canvas units or screen pixels, y up.
struct UIRect {
  Vec2 min{};
  Vec2 max{};

  constexpr float Width() const { return max.x - min.x; }
  constexpr float Height() const { return max.y - min.y; }
  constexpr Vec2 Size() const { return max - min; }
  constexpr Vec2 Center() const { return (min + max) * 0.5f; }
  /// The point at normalised coordinates `t` ((0, 0) bottom-left, (1, 1) top-right).
  constexpr Vec2 PointAt(Vec2 t) const { return {min.x + t.x * Width(), min.y + t.y * Height()}; }
  /// Edges count as inside, so rectangles that touch leave no gap between them.
  constexpr bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  /// The overlap of two rectangles; empty (zero size at this one's corner) when they miss.
  constexpr UIRect Intersect(const UIRect& o) const {
    const Vec2 lo{std::max(min.x, o.min.x), std::max(min.y, o.min.y)};
    const Vec2 hi{std::min(max.x, o.max.x), std::min(max.y, o.max.y)};
    if (hi.x <= lo.x || hi.y <= lo.y) return {min, min};
    return {lo, hi};
  }
  constexpr bool IsEmpty() const { return Width() <= 0 || Height() <= 0; }
  constexpr bool operator==(const UIRect&) const = default;
};

/// A 2D affine map (rotation, scale, translation) from a widget's local space to its
/// canvas: p' = (a x + c y + tx, b x + d y + ty).
struct UIMatrix {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  /// Translate by `t`, then rotate by `degrees`, then scale by `s`, applied right to left.
  static UIMatrix Place(Vec2 t, float degrees, Vec2 s) {
    const float r = degrees * kDegToRad;
    const float cs = std::cos(r);
    const float sn = std::sin(r);
    return {cs * s.x, sn * s.x, -sn * s.y, cs * s.y, t.x, t.y};
  }
  constexpr Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  /// This map after `inner`: (this * inner)(p) = this(inner(p)).
  constexpr UIMatrix operator*(const UIMatrix& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d, b * o.c + d * o.d,
            a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
  }
  /// The inverse map in `out`; false for a map that squashes space to a line or a point
  /// (a widget scaled to nothing), which has none.
  bool Invert(UIMatrix& out) const {
    const float det = a * d - b * c;
    if (std::abs(det) < 1e-12f) return false;
    const float inv = 1.0f / det;
    const float ia = d * inv, ib = -b * inv, ic = -c * inv, id = a * inv;
    out = {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
    return true;
  }
  /// The axis-aligned bounds of `rect`'s four corners after the map.
  UIRect Bounds(const UIRect& rect) const {
    const Vec2 corners[4] = {Apply(rect.min), Apply({rect.max.x, rect.min.y}), Apply(rect.max), Apply({rect.min.x, rect.max.y})};
    UIRect out{corners[0], corners[0]};
    for (const Vec2& p : corners) {
      out.min = {std::min(out.min.x, p.x), std::min(out.min.y, p.y)};
      out.max = {std::max(out.max.x, p.x), std::max(out.max.y, p.y)};
    }
    return out;
  }
  /// Uniform scale by `s` of the whole map (canvas units to screen pixels).
  constexpr UIMatrix Scaled(float s) const { return {a * s, b * s, c * s, d * s, tx * s, ty * s}; }
};

}  // namespace plumora
