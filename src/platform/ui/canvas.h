#pragma once
#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace plumora {

/// How a canvas fits its reference resolution to the screen.
struct CanvasDef {
  /// The size the layout is designed for, in canvas units (the game's portrait screen).
  Vec2 referenceResolution{1080, 1920};
  /// 0 scales so the reference width fills the screen's width, 1 so the height fills its
  /// height; values between blend the two (on a log scale, so 0.5 splits the difference in
  /// proportion rather than in pixels).
  float matchWidthOrHeight = 0;
  /// Canvases draw, and take touches, in ascending order; the higher one is on top.
  int sortOrder = 0;
};

/// The root of a UI tree: a screen-space overlay drawn after the world, covering the whole
/// screen. Its object carries the tree's root RectTransform (whose rectangle is the whole
/// canvas); widgets below it lay out in canvas units, which the canvas scales to screen
/// pixels by `ScaleFactor`. The screen is the drawing surface (`Screen`).
class Canvas : public Component {
 public:
  explicit Canvas(const CanvasDef& def = {});

  Vec2 referenceResolution;
  float matchWidthOrHeight;

  int SortOrder() const { return sortOrder_; }
  void SetSortOrder(int order);
  /// Screen pixels per canvas unit.
  float ScaleFactor() const;
  /// The canvas in canvas units: the screen divided by the scale factor.
  Vec2 Size() const;

  /// Enabled canvases in drawing order (ascending sort order, then the order they were
  /// enabled in), for the UI system.
  static const std::vector<Canvas*>& Enabled();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  static void SortEnabled();

  int sortOrder_;
};

}  // namespace plumora
