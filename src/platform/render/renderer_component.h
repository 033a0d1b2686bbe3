#pragma once
#include <memory>

#include "platform/core/component.h"
#include "platform/render/camera.h"
#include "platform/render/draw_list.h"
#include "platform/render/material.h"

namespace plumora {

/// Settings every world renderer shares.
struct RendererDef {
  /// Shared look; its colour multiplies the renderer's own. nullptr: white, normal blend.
  std::shared_ptr<Material> material{};
  /// Draw order: sorting layer first, then order in layer, then z (farther first).
  int sortingLayer = 0;
  int orderInLayer = 0;
};

/// The base of everything drawn in the world (sprites, lines, trails, particles). While
/// enabled on an active object it is in the Renderer's set, which draws it each drawn
/// frame; disabling it (or its object) takes it out.
class RendererComponent : public Component {
 public:
  explicit RendererComponent(const RendererDef& def);

  std::shared_ptr<Material> material;
  int sortingLayer;
  int orderInLayer;

  /// The material's colour, white without one.
  Color MaterialColor() const { return material ? material->color : Color{}; }
  BlendMode Blend() const { return material ? material->blend : BlendMode::Normal; }
  /// Where this renderer sits in the world's draw order this frame.
  WorldOrder Order() const;

  /// Adds this frame's items, placed through `view`.
  virtual void Submit(DrawList& list, const CameraView& view) = 0;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

/// Something that changes with time whether or not a frame is drawn (particles, trails):
/// the Renderer advances it every frame by the scaled frame time, after the late updates.
class Simulated {
 public:
  virtual ~Simulated() = default;
  virtual void Simulate(float seconds) = 0;
};

/// True when a world rectangle seen through `view` misses the screen, so it need not be
/// drawn; `corners` in screen pixels.
bool OffScreen(const QuadCorners& corners, const CameraView& view);

}  // namespace plumora
