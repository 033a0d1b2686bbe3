#pragma once
#include "platform/core/math.h"

namespace plumora {

/// A point in reference units, as input scripts and screen dumps measure: the 1080 x 1920
/// portrait reference stretched over the whole screen, origin at the top-left, y down.
/// Kept in double precision, so a screen pixel written down in these units and read back
/// lands on the very same pixel (float) it came from.
struct ReferencePoint {
  double x = 0;
  double y = 0;
  constexpr bool operator==(const ReferencePoint&) const = default;
};

/// The drawing surface's size in pixels (a window's drawable size, or the off-screen
/// picture). Screen points have the origin at the bottom-left corner, y up, as touches do.
/// Until a render target sets it, it is the 1080 x 1920 portrait reference.
class Screen {
 public:
  static constexpr int kReferenceWidth = 1080;
  static constexpr int kReferenceHeight = 1920;

  static int Width();
  static int Height();
  /// Set by the render target when it opens or the window changes size.
  static void SetSize(int width, int height);

  /// A point in reference units in screen pixels, where a touch there lands.
  static Vec2 FromReference(ReferencePoint reference);
  /// A screen pixel (bottom-left origin) in reference units.
  static ReferencePoint ToReference(Vec2 screen);
};

}  // namespace plumora
