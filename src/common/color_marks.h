#pragma once
#include "common/colors.h"
#include "common/theme.h"

namespace plumora {

/// The shape mark drawn over anything of colour `color` (Pink a dot, LightBlue a bar,
/// Purple a triangle, Yellow a ring, as the palette names them), so the game can be played
/// without telling hues apart.
inline const char* ColorMarkSprite(Colors color) {
  return GetTheme().markPictures[static_cast<std::size_t>(color)].c_str();
}

}  // namespace plumora
