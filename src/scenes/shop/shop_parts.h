#pragma once
// The pieces of the "SkinShop" screen. It is laid out in canvas units: the shop's fixed
// numbers (the label's x of 32, its font sizes 30 and 45 - 2 x length) are canvas units,
// which read as a phone's small print beside the large skin pictures.
#include "platform/core/math.h"
#include "platform/core/template.h"

namespace plumora::shop_scene {

/// One skin's button as the shop builds its grid from it: the card's background, the
/// selection mark and the skin's picture with its price tag (see SkinShop).
Template SkinButtonTemplate();

/// A card of the grid, and the step from one row or outer column to the next.
inline constexpr Vec2 kCardSize{320, 370};
inline constexpr float kRowHeight = 400;
inline constexpr float kColumnInset = 190;

}  // namespace plumora::shop_scene
