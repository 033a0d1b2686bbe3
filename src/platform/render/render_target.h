#pragma once

struct SDL_Renderer;

namespace plumora {

/// Where frames are drawn: a window, or an off-screen picture. Each is one small file
/// around an SDL renderer.
class RenderTarget {
 public:
  virtual ~RenderTarget() = default;
  /// The SDL renderer that draws into this target.
  virtual SDL_Renderer* Sdl() const = 0;
  /// Drawable size in pixels (a window's size changes with it).
  virtual int Width() const = 0;
  virtual int Height() const = 0;
  /// A window shows every frame; an off-screen target draws only frames whose picture is
  /// wanted, so headless runs without pictures cost nothing to draw.
  virtual bool DrawsEveryFrame() const = 0;
  /// Shows the frame just drawn (a window swaps; an off-screen picture keeps it).
  virtual void Present() = 0;
};

}  // namespace plumora
