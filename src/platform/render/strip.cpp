#include "platform/render/strip.h"

#include <algorithm>

namespace plumora {

namespace {
constexpr float kMaxMiter = 2.0f;
constexpr float kSamePoint = 1e-3f;

Vec2 Perpendicular(Vec2 v) { return {-v.y, v.x}; }
}  // namespace

void AddStrip(DrawList::Mesh& mesh, std::span<const StripPoint> points) {
  int previousLeft = -1;
  int previousRight = -1;
  Vec2 lastDirection{};
  std::size_t last = points.size();  // index of the last point kept
  for (std::size_t i = 0; i < points.size(); ++i) {
    const StripPoint& p = points[i];
    if (last != points.size() && (p.position - points[last].position).Length() < kSamePoint) continue;
    // The next distinct point, for the direction leaving this one.
    std::size_t next = i + 1;
    while (next < points.size() && (points[next].position - p.position).Length() < kSamePoint) ++next;
    const Vec2 in = last != points.size() ? (p.position - points[last].position).Normalized() : Vec2{};
    const Vec2 out = next < points.size() ? (points[next].position - p.position).Normalized() : Vec2{};
    Vec2 direction = (in + out).Normalized();
    if (direction == Vec2{}) direction = out != Vec2{} ? out : (in != Vec2{} ? in : lastDirection);
    if (direction == Vec2{}) return;  // a single point: nothing to draw
    lastDirection = direction;
    // Mitre: the offset grows as 1/cos of half the bend so both edges stay parallel.
    const Vec2 edge = in != Vec2{} ? in : out;
    const float cosHalf = std::max(std::abs(direction.Dot(edge)), 1.0f / kMaxMiter);
    const Vec2 offset = Perpendicular(direction) * (0.5f * p.width / cosHalf);
    const int left = mesh.Vertex(p.position + offset, p.color, {p.along, 1});
    const int right = mesh.Vertex(p.position - offset, p.color, {p.along, 0});
    if (previousLeft >= 0) {
      mesh.Triangle(previousLeft, previousRight, right);
      mesh.Triangle(previousLeft, right, left);
    }
    previousLeft = left;
    previousRight = right;
    mesh.NeedPixels(p.width);
    last = i;
  }
}

}  // namespace plumora
