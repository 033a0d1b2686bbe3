#pragma once
#include "common/colors.h"

namespace plumora {

/// The shape mark drawn over anything of colour `color` (Pink a dot, LightBlue a bar,
/// Purple a triangle, Yellow a ring), so the game can be played without telling hues apart.
inline const char* ColorMarkSprite(Colors color) {
  switch (color) {
    case Colors::Pink: return "art/marks/mark_dot.svg";
    case Colors::LightBlue: return "art/marks/mark_bar.svg";
    case Colors::Purple: return "art/marks/mark_triangle.svg";
    case Colors::Yellow: return "art/marks/mark_ring.svg";
  }
  return "art/marks/mark_dot.svg";
}

}  // namespace plumora
