#pragma once
#include <memory>

#include "platform/render/render_target.h"

struct SDL_Window;

namespace plumora {

/// What the game window looks like on a desktop.
struct SdlWindowDef {
  const char* title = "Plumora";
  /// Size in window units (points on a high-density display): the 9:16 portrait shape.
  int width = 540;
  int height = 960;
  bool vsync = true;
};

/// A resizable, high-density-aware window with an SDL renderer (accelerated when the
/// system has a graphics driver, else SDL's software renderer) that presents every frame. Sizes are the drawable size in pixels, which
/// on a high-density display is larger than the window's size in points.
class SdlWindow : public RenderTarget {
 public:
  /// Opens the window (and SDL's video subsystem); nullptr after one error line when the
  /// display cannot be opened.
  static std::unique_ptr<SdlWindow> Open(const SdlWindowDef& def = {});
  ~SdlWindow() override;

  SDL_Renderer* Sdl() const override { return renderer_; }
  int Width() const override;
  int Height() const override;
  bool DrawsEveryFrame() const override { return true; }
  void Present() override;

  SDL_Window* Window() const { return window_; }
  /// The window's size in window units (mouse events are measured in them).
  void WindowSize(int& width, int& height) const;
  /// Present() waits for the display's refresh (vertical sync); without it the frame loop
  /// keeps the pace itself.
  bool WaitsForDisplay() const { return waitsForDisplay_; }
  /// How long the window's display shows a picture.
  double RefreshSeconds() const;

  SdlWindow(SDL_Window* window, SDL_Renderer* renderer);

 private:
  SDL_Window* window_;
  SDL_Renderer* renderer_;
  bool waitsForDisplay_ = false;
};

}  // namespace plumora
