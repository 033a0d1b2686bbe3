#pragma once
#include <string_view>

#include "platform/render/draw_list.h"
#include "platform/render/renderer.h"
#include "platform/ui/graphic.h"

namespace plumora {

class Sprite;

/// An image widget's picture, fill and slicing.
struct ImageDef {
  GraphicDef graphic{};
  /// The picture, a path under the asset directory ("art/ui/panel.svg"); empty draws a
  /// flat rectangle of the colour.
  std::string_view sprite{};
  /// How much of the picture shows: Full, or a band or sweep of `fillAmount`.
  FillMethod fillMethod = FillMethod::Full;
  float fillAmount = 1;
  /// Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial360: 0 bottom, 1 right,
  /// 2 top, 3 left.
  int fillOrigin = 0;
  bool fillClockwise = true;
  /// Keeps the picture's proportions, fitted and centred in the rectangle.
  bool preserveAspect = false;
  /// Picture pixels kept unstretched along each edge (nine-slice: corners stay round on a
  /// panel of any size), drawn one canvas unit per picture pixel, or smaller on a
  /// rectangle less than two borders across; 0 stretches it all. A sliced image shows
  /// whole, whatever its fill.
  float sliceBorder = 0;
};

/// A picture stretched over its rectangle, tinted by its colour (white art takes the
/// colour), optionally showing only a share of itself: the gauges and countdowns.
class Image : public Graphic {
 public:
  explicit Image(const ImageDef& def = {});

  const Sprite* GetSprite() const { return sprite_; }
  /// Loads the picture at `path` under the asset directory (once per file; later uses share it).
  void SetSprite(std::string_view path);
  void SetSprite(const Sprite* sprite) { sprite_ = sprite; }

  FillMethod fillMethod;
  /// The share shown, 0 to 1 (values outside are clamped when drawn).
  float fillAmount;
  int fillOrigin;
  bool fillClockwise;
  bool preserveAspect;
  float sliceBorder;

  void Paint(const UIPaint& paint, const UIRect& rect, const UIMatrix& toScreen) override;

 private:
  void PaintSliced(const UIPaint& paint, const UIRect& rect, const UIMatrix& toScreen) const;

  const Sprite* sprite_ = nullptr;
};

/// The picture an upright image of `look`'s aspect and slicing draws in a `size` rectangle
/// (canvas units, `scale` screen pixels each), at the size its draw asks for: a screen's
/// warm-up list (`Renderer::WarmUp`) names the pictures of a screen to come with it.
WarmPicture WarmImage(const Sprite* sprite, Vec2 size, float scale, const ImageDef& look = {});

}  // namespace plumora
