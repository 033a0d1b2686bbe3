#pragma once
#include "platform/core/math.h"

namespace plumora {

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

  /// A point given in reference units, as input scripts and screen dumps measure: the
  /// 1080 x 1920 reference stretched over the whole screen, origin at the top-left, y down.
  /// Returns it in screen pixels, where a touch there lands.
  static Vec2 FromReference(Vec2 reference);
  /// A screen pixel (bottom-left origin) in reference units.
  static Vec2 ToReference(Vec2 screen);
};

}  // namespace plumora
