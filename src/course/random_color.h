#pragma once
#include "platform/core/math.h"

namespace plumora {

/// The colour of hue `h`, saturation `s` and value `v` (each 0 to 1) at full opacity.
Color ColorFromHSV(float h, float s, float v);

/// A colour drawn from the game's generator with its hue, saturation and value each in the
/// given range and full opacity: three float draws, in that order.
Color RandomColorHSV(float hueMin, float hueMax, float saturationMin, float saturationMax, float valueMin,
                     float valueMax);

/// The muted warm tones of the planets in the sky: hue 0 to 0.12, saturation and value 0.5
/// to 0.7, so they glow softly on the night sky without competing with the game colours.
Color RandomPlanetColor();

}  // namespace plumora
