#pragma once
#include "platform/core/math.h"

namespace plumora {

/// The one canvas every screen is laid out on: an upright phone at 1080 x 1920 canvas
/// units, scaled to the window (input scripts and widget dumps use the same units).
inline constexpr Vec2 kCanvasReference{1080, 1920};

/// Canvas units per point of a phone's 360 x 640 screen. The run's own offsets (the
/// multiplier badge's step per score digit, the places of the game-over coin row) are
/// measured in points, so that they keep their size against the HUD's fonts.
inline constexpr float kCanvasUnitsPerPoint = 3;

}  // namespace plumora
