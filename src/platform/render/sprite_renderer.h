#pragma once
#include <optional>

#include "platform/anim/color_target.h"
#include "platform/render/renderer_component.h"

namespace plumora {

class Sprite;

/// What a sprite renderer shows.
struct SpriteRendererDef {
  const Sprite* sprite = nullptr;
  Color color{};
  RendererDef renderer{};
  /// World size at scale 1; without it the sprite's own size (its pixels / pixels per unit).
  std::optional<Vec2> size{};
  bool flipX = false;
  bool flipY = false;
};

/// A sprite in the world at its object's pose, tinted by its colour times its material's.
class SpriteRenderer : public RendererComponent, public ColorTarget {
 public:
  explicit SpriteRenderer(const SpriteRendererDef& def = {});

  const Sprite* sprite;
  Color color;
  /// Explicit world size at scale 1 (for stretched pictures), else the sprite's own.
  std::optional<Vec2> size;
  /// Mirrors the picture about its pivot along x or y.
  bool flipX;
  bool flipY;

  Color GetColor() const override { return color; }
  void SetColor(Color c) override { color = c; }

  /// The world size at scale 1.
  Vec2 Size() const;
  /// The four corners in world space, as drawn.
  QuadCorners WorldCorners() const;

  void Submit(DrawList& list, const CameraView& view) override;
};

}  // namespace plumora
