#include "course/color_mark.h"

#include <array>

#include "common/color_marks.h"
#include "platform/core/math.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"

namespace plumora {
namespace {

// The sky's navy: dark enough on the light blue and the yellow, where white would wash out.
constexpr Color kDarkMark = Color::Hex(0x12143A, 0.9f);
constexpr Color kLightMark = Color::Hex(0xFFFFFF, 0.95f);

// Looked up once: repainting happens in play, where nothing should allocate.
const Sprite* MarkSprite(Colors color) {
  static const std::array<const Sprite*, kColorCount> sprites = {
      Sprite::Load(ColorMarkSprite(Colors::Pink)), Sprite::Load(ColorMarkSprite(Colors::LightBlue)),
      Sprite::Load(ColorMarkSprite(Colors::Purple)), Sprite::Load(ColorMarkSprite(Colors::Yellow))};
  return sprites[static_cast<std::size_t>(color)];
}

}  // namespace

void PaintColorMark(const Ref<SpriteRenderer>& mark, int state, MarkBackdrop backdrop) {
  SpriteRenderer* renderer = mark.Get();
  if (renderer == nullptr || state < 0 || state >= kColorCount) return;
  const auto color = static_cast<Colors>(state);
  renderer->sprite = MarkSprite(color);
  const bool lightHue = color == Colors::LightBlue || color == Colors::Yellow;
  renderer->color = backdrop == MarkBackdrop::Part && lightHue ? kDarkMark : kLightMark;
}

}  // namespace plumora
