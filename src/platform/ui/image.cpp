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
      preserveAspect(def.preserveAspect) {
  if (!def.sprite.empty()) SetSprite(def.sprite);
}

void Image::SetSprite(std::string_view path) { sprite_ = path.empty() ? nullptr : Sprite::Load(path); }

void Image::Paint(const UIPaint& paint, const UIRect& rect, const UIMatrix& toScreen) {
  UIRect shown = rect;
  if (preserveAspect && sprite_ != nullptr && sprite_->IsValid() && rect.Width() > 0 && rect.Height() > 0) {
    const Vec2 picture = sprite_->PixelSize();
    const float fit = std::min(rect.Width() / picture.x, rect.Height() / picture.y);
    const Vec2 half = picture * (fit * 0.5f);
    shown = {rect.Center() - half, rect.Center() + half};
  }
  paint.list->AddQuad({.sprite = sprite_,
                       .color = DrawColor(),
                       .corners = {toScreen.Apply(shown.min), toScreen.Apply({shown.max.x, shown.min.y}),
                                   toScreen.Apply(shown.max), toScreen.Apply({shown.min.x, shown.max.y})},
                       .fill = {.method = fillMethod, .amount = fillAmount, .origin = fillOrigin, .clockwise = fillClockwise},
                       .clip = paint.clip},
                      paint.layer);
}

}  // namespace plumora
