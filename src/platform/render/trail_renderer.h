#pragma once
#include <vector>

#include "platform/anim/color_target.h"
#include "platform/render/renderer_component.h"
#include "platform/render/strip.h"

namespace plumora {

class Sprite;

/// What a trail looks like.
struct TrailRendererDef {
  /// Seconds (scaled) a point of the trail lives; 0 leaves no trail.
  float time = 1;
  /// World widths at the object and at the trail's old end.
  float startWidth = 0.2f;
  float endWidth = 0;
  Color startColor{};
  Color endColor = Color{}.WithAlpha(0);
  /// A new point is laid once the object has moved this far from the last one.
  float minVertexDistance = 0.1f;
  /// Points kept at most; the oldest goes first when they run out.
  int maxPoints = 128;
  const Sprite* sprite = nullptr;
  RendererDef renderer{};
};

/// A fading ribbon behind a moving object. Its points come from a fixed pool, so a
/// running trail never allocates. Re-enabling it (a pooled object reused elsewhere)
/// starts it afresh.
class TrailRenderer : public RendererComponent, public Simulated, public ColorTarget {
 public:
  explicit TrailRenderer(const TrailRendererDef& def = {});

  float time;
  float startWidth;
  float endWidth;
  Color startColor;
  Color endColor;
  float minVertexDistance;
  /// While false no new points are laid; the old ones still fade.
  bool emitting = true;
  const Sprite* sprite;

  /// Removes every point.
  void Clear();
  /// Points now in the trail.
  int PointCount() const { return count_; }

  Color GetColor() const override { return startColor; }
  void SetColor(Color color) override { startColor = color; }

  void Simulate(float seconds) override;
  void Submit(DrawList& list, const CameraView& view) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Point {
    Vec2 position;
    float age;
  };
  std::size_t Slot(int i) const;  // ring slot of the i-th newest point

  std::vector<Point> points_;  // ring buffer of fixed size
  int newest_ = -1;
  int count_ = 0;
  Vec2 lastLaid_{};  // where the newest point was laid, even once it has faded
  bool laid_ = false;
  std::vector<StripPoint> strip_;
};

}  // namespace plumora
