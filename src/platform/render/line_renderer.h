#pragma once
#include <span>
#include <vector>

#include "platform/anim/color_target.h"
#include "platform/render/renderer_component.h"
#include "platform/render/strip.h"

namespace plumora {

class Sprite;

/// What a line renderer draws.
struct LineRendererDef {
  std::vector<Vec3> positions{};
  /// Positions are world points (true) or points of the object's local space (false).
  bool useWorldSpace = true;
  /// Joins the last position back to the first.
  bool loop = false;
  /// World widths at the first and the last position, blended along the line.
  float startWidth = 0.1f;
  float endWidth = 0.1f;
  Color startColor{};
  Color endColor{};
  /// Picture stretched along the line (nullptr: flat colour).
  const Sprite* sprite = nullptr;
  RendererDef renderer{};
};

/// A ribbon through a list of points.
class LineRenderer : public RendererComponent, public ColorTarget {
 public:
  explicit LineRenderer(const LineRendererDef& def = {});

  bool useWorldSpace;
  bool loop;
  float startWidth;
  float endWidth;
  Color startColor;
  Color endColor;
  const Sprite* sprite;

  /// Replaces the points (allocates only when there are more than before).
  void SetPositions(std::span<const Vec3> positions);
  void SetPosition(int index, Vec3 position);
  Vec3 GetPosition(int index) const;
  int PositionCount() const { return static_cast<int>(positions_.size()); }

  /// The start colour; setting a colour paints the whole line with it.
  Color GetColor() const override { return startColor; }
  void SetColor(Color color) override { startColor = endColor = color; }

  void Submit(DrawList& list, const CameraView& view) override;

 private:
  std::vector<Vec3> positions_;
  std::vector<StripPoint> strip_;
};

}  // namespace plumora
