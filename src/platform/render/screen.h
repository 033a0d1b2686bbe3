#pragma once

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
};

}  // namespace plumora
