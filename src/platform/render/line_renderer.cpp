/*
 * Keeps a list of points and, on each Submit, turns them into a strip of screen points with pixel
 * widths and tinted colours, which AddStrip adds to a new world mesh. The strip is a member so
 * that its storage is reused between frames.
 */
#include "platform/render/line_renderer.h"

#include "platform/core/game_object.h"
#include "platform/log/assert.h"
#include "platform/render/world_pose.h"

namespace plumora {

LineRenderer::LineRenderer(const LineRendererDef& def)
    : RendererComponent(def.renderer),
      useWorldSpace(def.useWorldSpace),
      loop(def.loop),
      startWidth(def.startWidth),
      endWidth(def.endWidth),
      startColor(def.startColor),
      endColor(def.endColor),
      sprite(def.sprite) {
  SetPositions(def.positions);
}

void LineRenderer::SetPositions(std::span<const Vec3> positions) {
  positions_.assign(positions.begin(), positions.end());
  // The extra place is for the closing point of a loop, so Submit can fill the strip without
  // allocating.
  strip_.reserve(positions_.size() + 1);
}

void LineRenderer::SetPosition(int index, Vec3 position) {
  PLUMORA_ASSERT(index >= 0 && index < PositionCount(), "SetPosition takes an index below PositionCount().");
  positions_[static_cast<std::size_t>(index)] = position;
}

Vec3 LineRenderer::GetPosition(int index) const {
  PLUMORA_ASSERT(index >= 0 && index < PositionCount(), "GetPosition takes an index below PositionCount().");
  return positions_[static_cast<std::size_t>(index)];
}

void LineRenderer::Submit(DrawList& list, const CameraView& view) {
  if (positions_.size() < 2) return;
  const WorldPose pose = DrawPose(transform());
  const Color tint = MaterialColor();
  const std::size_t count = positions_.size() + (loop ? 1 : 0);
  strip_.clear();
  for (std::size_t i = 0; i < count; ++i) {
    const Vec3 p = positions_[i % positions_.size()];
    const Vec2 world = useWorldSpace ? p.XY() : PosePoint(pose, p.XY());
    // Blends by point number, not by distance. Three looped points give four entries at 0, 1/3,
    // 2/3 and 1, the last repeating the first position with the end width and colour. At least two
    // points are present, so count - 1 is not zero.
    const float t = static_cast<float>(i) / static_cast<float>(count - 1);
    strip_.push_back({view.ToScreen(world), Lerp(startWidth, endWidth, t) * view.pixelsPerUnit,
                      startColor.Lerp(endColor, t) * tint, t});
  }
  DrawList::Mesh mesh = list.BeginWorldMesh(sprite, Blend(), Order(), Blend() == BlendMode::Additive);
  AddStrip(mesh, strip_);
}

}  // namespace plumora
