/*
 * Places a sprite's quad in the world and hands it to the draw list in screen coordinates. Submit
 * drops what would not show, then takes the corners from WorldCorners, which builds them from
 * Size, the pivot and the object's pose.
 */
#include "platform/render/sprite_renderer.h"

#include "platform/core/game_object.h"
#include "platform/render/sprite.h"
#include "platform/render/world_pose.h"

namespace plumora {

SpriteRenderer::SpriteRenderer(const SpriteRendererDef& def)
    : RendererComponent(def.renderer),
      sprite(def.sprite),
      color(def.color),
      size(def.size),
      flipX(def.flipX),
      flipY(def.flipY) {}

Vec2 SpriteRenderer::Size() const {
  if (size) return *size;
  return sprite != nullptr ? sprite->WorldSize() : Vec2{};
}

// Corners run bottom-left, bottom-right, top-right, top-left before flipping and posing. With
// width 2 and pivot x 0, x spans 0 to 2; flipX makes it 0 to -2, so the pivot stays put.
QuadCorners SpriteRenderer::WorldCorners() const {
  const WorldPose pose = DrawPose(transform());
  const Vec2 s = Size();
  const Vec2 pivot = sprite != nullptr ? sprite->Pivot() : Vec2{0.5f, 0.5f};
  // Mirroring is a negative scale about the pivot.
  const float fx = flipX ? -1.0f : 1.0f;
  const float fy = flipY ? -1.0f : 1.0f;
  const float x0 = -pivot.x * s.x * fx, x1 = (1 - pivot.x) * s.x * fx;
  const float y0 = -pivot.y * s.y * fy, y1 = (1 - pivot.y) * s.y * fy;
  return {PosePoint(pose, {x0, y0}), PosePoint(pose, {x1, y0}), PosePoint(pose, {x1, y1}), PosePoint(pose, {x0, y1})};
}

void SpriteRenderer::Submit(DrawList& list, const CameraView& view) {
  if (sprite == nullptr || !sprite->IsValid()) return;
  QuadDraw quad;
  quad.sprite = sprite;
  quad.color = color * MaterialColor();
  if (quad.color.a <= 0) return;
  quad.corners = WorldCorners();
  // OffScreen comes after this step because it tests the converted corners.
  for (Vec2& c : quad.corners) c = view.ToScreen(c);
  if (OffScreen(quad.corners, view)) return;
  quad.blend = Blend();
  list.AddWorldQuad(quad, Order(), quad.blend == BlendMode::Additive);
}

}  // namespace plumora
