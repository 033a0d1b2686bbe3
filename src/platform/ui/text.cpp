#include "platform/ui/text.h"

#include <cmath>

#include "platform/core/game_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"

namespace plumora {

namespace {
TextAlign LineAlign(TextAnchor anchor) {
  switch (static_cast<int>(anchor) % 3) {
    case 0:
      return TextAlign::Left;
    case 1:
      return TextAlign::Center;
    default:
      return TextAlign::Right;
  }
}

// Where the text's box sits along one axis of the rectangle: 0 at its low end, 0.5
// centred, 1 at its high end.
Vec2 AnchorPoint(TextAnchor anchor) {
  const int index = static_cast<int>(anchor);
  return {static_cast<float>(index % 3) * 0.5f, 1.0f - static_cast<float>(index / 3) * 0.5f};
}
}  // namespace

Text::Text(const TextDef& def)
    : Graphic(def.graphic), fontSize_(def.fontSize), alignment_(def.alignment), bold_(def.bold), wrap_(def.wrap) {
  cached_.SetText(def.text);
}

void Text::SetText(std::string_view text) { cached_.SetText(text); }

TextStyle Text::StyleFor(float scale, float width) const {
  return {.weight = bold_ ? FontWeight::Bold : FontWeight::Regular,
          .size = std::max(1, static_cast<int>(std::lround(static_cast<float>(fontSize_) * scale))),
          .align = LineAlign(alignment_),
          .wrapWidth = wrap_ ? std::max(1, static_cast<int>(std::floor(width * scale))) : 0};
}

Vec2 Text::PreferredSize() {
  const Canvas* canvas = rectTransform().GetCanvas();
  const float scale = canvas != nullptr ? canvas->ScaleFactor() : 1.0f;
  cached_.SetStyle(StyleFor(scale, rectTransform().Size().x));
  return cached_.Size() / scale;
}

void Text::Paint(const UIPaint& paint, const UIRect& rect, const UIMatrix& toScreen) {
  cached_.SetStyle(StyleFor(paint.canvasScale, rect.Width()));
  const Vec2 pixels = cached_.Size();
  if (pixels.x <= 0 || pixels.y <= 0) return;
  // The raster is made at the canvas's scale; the widget's own scale (a popping badge)
  // stretches the quad instead of rasterising every frame of the animation.
  const Vec2 size = pixels / paint.canvasScale;
  const Vec2 at = AnchorPoint(alignment_);
  const Vec2 low{Lerp(rect.min.x, rect.max.x - size.x, at.x), Lerp(rect.min.y, rect.max.y - size.y, at.y)};
  Vec2 corners[4] = {low, {low.x + size.x, low.y}, low + size, {low.x, low.y + size.y}};
  for (Vec2& c : corners) c = toScreen.Apply(c);
  // An unturned, unscaled text lands on whole pixels, one raster pixel per screen pixel.
  const bool upright = toScreen.b == 0 && toScreen.c == 0 && std::abs(toScreen.a - paint.canvasScale) < 1e-4f &&
                       std::abs(toScreen.d - paint.canvasScale) < 1e-4f;
  if (upright) {
    const Vec2 origin{std::round(corners[0].x), std::round(corners[0].y)};
    corners[0] = origin;
    corners[1] = {origin.x + pixels.x, origin.y};
    corners[2] = origin + pixels;
    corners[3] = {origin.x, origin.y + pixels.y};
  }
  paint.list->AddText({.text = &cached_,
                       .color = DrawColor(),
                       .corners = {corners[0], corners[1], corners[2], corners[3]},
                       .clip = paint.clip},
                      paint.layer);
}

}  // namespace plumora
