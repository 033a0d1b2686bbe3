#include "platform/ui/image.h"

#include <algorithm>

#include "platform/render/sprite.h"

namespace plumora {

Image::Image(const ImageDef& def)
    : Graphic(def.graphic),
      fillMethod(def.fillMethod),
      fillAmount(def.fillAmount),
      fillOrigin(def.fillOrigin),
      fillClockwise(def.fillClockwise),
      preserveAspect(def.preserveAspect),
      sliceBorder(def.sliceBorder) {
  if (!def.sprite.empty()) SetSprite(def.sprite);
}

void Image::SetSprite(std::string_view path) { sprite_ = path.empty() ? nullptr : Sprite::Load(path); }

namespace {
QuadCorners Corners(const UIRect& r, const UIMatrix& m) {
  return {m.Apply(r.min), m.Apply({r.max.x, r.min.y}), m.Apply(r.max), m.Apply({r.min.x, r.max.y})};
}

// The slice border in picture pixels: at least one picture pixel stays between the borders
// to stretch, so a border of half the picture (a pill's round ends) still has a middle band.
float SliceBorder(Vec2 picture, float sliceBorder) {
  return std::min({sliceBorder, picture.x / 2 - 0.5f, picture.y / 2 - 0.5f});
}

// A rectangle smaller than two borders draws its corners smaller, all by one factor so
// round corners stay round, and still shows the whole corner of the picture.
float CornerScale(Vec2 size, float border) { return std::min({1.0f, size.x / (2 * border), size.y / (2 * border)}); }

// Picture pixels per unit of a picture kept in proportion within `size`.
float AspectFit(Vec2 picture, Vec2 size) { return std::min(size.x / picture.x, size.y / picture.y); }
}  // namespace

void Image::PaintSliced(const UIPaint& paint, const UIRect& rect, const UIMatrix& toScreen) const {
  const Vec2 picture = sprite_->PixelSize();
  const float border = SliceBorder(picture, sliceBorder);
  if (border <= 0) return;
  const float k = CornerScale({rect.Width(), rect.Height()}, border);
  const float b = border * k;
  const float xs[4] = {rect.min.x, rect.min.x + b, rect.max.x - b, rect.max.x};
  const float ys[4] = {rect.min.y, rect.min.y + b, rect.max.y - b, rect.max.y};
  const float us[4] = {0, border / picture.x, 1 - border / picture.x, 1};
  const float vs[4] = {0, border / picture.y, 1 - border / picture.y, 1};
  // One raster for the nine pieces, at the size the corners show it: the corners are drawn
  // from it exactly, the rest stretched, so a new size of the image rasterises it once.
  const QuadCorners corner = Corners({{xs[0], ys[0]}, {xs[1], ys[1]}}, toScreen);
  const Vec2 raster{(corner[1] - corner[0]).Length() / us[1], (corner[3] - corner[0]).Length() / vs[1]};
  for (int row = 0; row < 3; ++row) {
    for (int col = 0; col < 3; ++col) {
      if (xs[col] >= xs[col + 1] || ys[row] >= ys[row + 1]) continue;
      paint.list->AddQuad({.sprite = sprite_,
                           .color = DrawColor(),
                           .corners = Corners({{xs[col], ys[row]}, {xs[col + 1], ys[row + 1]}}, toScreen),
                           .uv = {{us[col], vs[row]}, {us[col + 1], vs[row + 1]}},
                           .clip = paint.clip,
                           .rasterSize = raster},
                          paint.layer);
    }
  }
}

void Image::Paint(const UIPaint& paint, const UIRect& rect, const UIMatrix& toScreen) {
  if (sliceBorder > 0 && sprite_ != nullptr && sprite_->IsValid()) {
    PaintSliced(paint, rect, toScreen);
    return;
  }
  UIRect shown = rect;
  if (preserveAspect && sprite_ != nullptr && sprite_->IsValid() && rect.Width() > 0 && rect.Height() > 0) {
    const Vec2 picture = sprite_->PixelSize();
    const float fit = AspectFit(picture, {rect.Width(), rect.Height()});
    const Vec2 half = picture * (fit * 0.5f);
    shown = {rect.Center() - half, rect.Center() + half};
  }
  paint.list->AddQuad({.sprite = sprite_,
                       .color = DrawColor(),
                       .corners = Corners(shown, toScreen),
                       .fill = {.method = fillMethod, .amount = fillAmount, .origin = fillOrigin, .clockwise = fillClockwise},
                       .clip = paint.clip},
                      paint.layer);
}

WarmPicture WarmImage(const Sprite* sprite, Vec2 size, float scale, const ImageDef& look) {
  if (sprite == nullptr || !sprite->IsValid()) return {.sprite = sprite};
  const Vec2 picture = sprite->PixelSize();
  if (look.sliceBorder > 0) {
    // The pieces draw from the raster the corners show exactly.
    const float border = SliceBorder(picture, look.sliceBorder);
    if (border <= 0) return {};
    return {.sprite = sprite, .rasterSize = picture * (CornerScale(size, border) * scale), .exact = true};
  }
  const Vec2 shown = look.preserveAspect ? picture * AspectFit(picture, size) : size;
  return {.sprite = sprite, .rasterSize = shown * scale, .exact = true};
}

}  // namespace plumora
