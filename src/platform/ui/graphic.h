#pragma once
#include <optional>

#include "platform/anim/color_target.h"
#include "platform/core/component.h"
#include "platform/render/draw_list.h"
#include "platform/ui/ui_geometry.h"

namespace plumora {

class RectTransform;

/// Where a canvas's widgets draw this frame.
struct UIPaint {
  DrawList* list = nullptr;
  /// The overlay layer: the canvas's sort order.
  int layer = 0;
  /// Screen pixels per canvas unit.
  float canvasScale = 1;
  /// The masks around the widget, as one screen rectangle.
  std::optional<PixelRect> clip{};
};

/// Settings every drawn widget shares.
struct GraphicDef {
  Color color{};
  /// Touches stop at this widget (and go to the widget it belongs to). Off for decoration
  /// that touches should pass through.
  bool raycastTarget = true;
  /// A touch on this widget, or on any widget below it in the hierarchy, counts as "over
  /// blocking UI" for `UISystem::IsPointerOverBlockingUI`, which the game asks where touches
  /// on a control must not also play.
  bool blocksGameInput = false;
};

/// A widget that draws itself in its RectTransform's rectangle: an image or a text. Its
/// colour is what the game sets (and what animations fade, through ColorTarget); a
/// control that drives it (a button's pressed and disabled looks) multiplies a tint on top.
class Graphic : public Component, public ColorTarget {
 public:
  explicit Graphic(const GraphicDef& def);

  Color GetColor() const override { return color_; }
  void SetColor(Color color) override { color_ = color; }

  bool raycastTarget;
  bool blocksGameInput;

  /// The control's tint over the colour (white when no control drives it).
  Color Tint() const { return tint_; }
  void SetTint(Color tint) { tint_ = tint; }
  /// The colour drawn: the colour times the tint.
  Color DrawColor() const { return color_ * tint_; }

  /// The widget's RectTransform.
  RectTransform& rectTransform() const;

  /// Adds its items to `paint`, given its rectangle in its own space and the map from that
  /// space to screen pixels.
  virtual void Paint(const UIPaint& paint, const UIRect& rect, const UIMatrix& toScreen) = 0;

 protected:
  void OnCreate() override;

 private:
  Color color_;
  Color tint_{};
};

}  // namespace plumora
