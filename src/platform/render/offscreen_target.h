#pragma once
#include <memory>

#include "platform/render/render_target.h"

struct SDL_Surface;

namespace plumora {

/// A picture in memory drawn by SDL's software renderer: headless runs, screenshots and
/// tests. It needs no display and no SDL video subsystem.
class OffscreenTarget : public RenderTarget {
 public:
  /// A `width` x `height` target; nullptr after one error line when SDL cannot make one.
  /// With `everyFrame` it draws every frame as a window does (to measure drawing).
  static std::unique_ptr<OffscreenTarget> Create(int width, int height, bool everyFrame = false);
  ~OffscreenTarget() override;

  SDL_Renderer* Sdl() const override { return renderer_; }
  int Width() const override { return width_; }
  int Height() const override { return height_; }
  bool DrawsEveryFrame() const override { return everyFrame_; }
  void Present() override;
  /// The picture itself (ARGB8888).
  SDL_Surface* Surface() const { return surface_; }

  OffscreenTarget(SDL_Surface* surface, SDL_Renderer* renderer, int width, int height, bool everyFrame);

 private:
  SDL_Surface* surface_;
  SDL_Renderer* renderer_;
  int width_;
  int height_;
  bool everyFrame_;
};

}  // namespace plumora
