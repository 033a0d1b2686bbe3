#include "platform/render/sdl_window.h"

#include <SDL.h>

#include <filesystem>

#include "platform/log/log.h"

namespace plumora {

namespace {

// An OpenGL renderer whose driver draws on the processor (Mesa's llvmpipe on a machine
// without a graphics driver, a virtual display, Windows' fallback OpenGL). SDL's own
// software renderer draws this game's frames in a fraction of its time and threads.
bool DrawsOnTheProcessor(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer, &info) != 0 || SDL_strncmp(info.name, "opengl", 6) != 0) return false;
  // The renderer's context is current once it is made; GL_RENDERER names the driver.
  using GetString = const unsigned char* (*)(unsigned);
  constexpr unsigned kGlRenderer = 0x1F01;
  const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const auto* name = getString != nullptr ? reinterpret_cast<const char*>(getString(kGlRenderer)) : nullptr;
  if (name == nullptr) return false;
  for (const char* rasteriser : {"llvmpipe", "softpipe", "Software Rasterizer", "SWR", "GDI Generic"}) {
    if (SDL_strstr(name, rasteriser) != nullptr) {
      Log::Info(std::string("render: ") + name + " draws on the processor; SDL's software renderer draws instead");
      return true;
    }
  }
  return false;
}

// A Linux machine reaches a graphics card's OpenGL only through a DRM device node (or
// NVIDIA's own); without one, OpenGL can only be llvmpipe, and merely starting it keeps
// some 75 MiB resident. Such a machine goes straight to SDL's software renderer.
bool HasNoGraphicsDevice() {
#if defined(__linux__)
  std::error_code error;
  return !std::filesystem::exists("/dev/dri", error) && !std::filesystem::exists("/dev/nvidiactl", error);
#else
  return false;
#endif
}

SDL_Renderer* CreateBestRenderer(SDL_Window* window, Uint32 vsync) {
  // A renderer the player names (SDL_RENDER_DRIVER) is kept whatever it draws on.
  const bool named = SDL_GetHint(SDL_HINT_RENDER_DRIVER) != nullptr;
  if (!named && HasNoGraphicsDevice()) {
    Log::Info("render: no graphics device; SDL's software renderer draws");
    return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
  }
  SDL_Renderer* renderer =
      SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE | vsync);
  if (renderer != nullptr && !named && DrawsOnTheProcessor(renderer)) {
    SDL_DestroyRenderer(renderer);
    renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
  }
  return renderer;
}

}  // namespace

std::unique_ptr<SdlWindow> SdlWindow::Open(const SdlWindowDef& def) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    Log::Error(std::string("render: cannot open the display: ") + SDL_GetError());
    return nullptr;
  }
  SDL_Window* window = SDL_CreateWindow(def.title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, def.width,
                                        def.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (window == nullptr) {
    Log::Error(std::string("render: cannot open a window: ") + SDL_GetError());
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    return nullptr;
  }
  // SDL's software renderer presents straight into the window, not through an OpenGL
  // texture, which costs more than the frame itself where OpenGL draws on the processor.
  SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
  // The best renderer first (unless it only emulates a graphics card); then any that draws
  // into textures (the bloom needs it); then whatever the system has.
  const Uint32 vsync = def.vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
  SDL_Renderer* renderer = CreateBestRenderer(window, vsync);
  if (renderer == nullptr) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_TARGETTEXTURE | vsync);
  if (renderer == nullptr) renderer = SDL_CreateRenderer(window, -1, 0);
  if (renderer == nullptr) {
    Log::Error(std::string("render: cannot draw in the window: ") + SDL_GetError());
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    return nullptr;
  }
  return std::make_unique<SdlWindow>(window, renderer);
}

SdlWindow::SdlWindow(SDL_Window* window, SDL_Renderer* renderer) : window_(window), renderer_(renderer) {
  SDL_RendererInfo info{};
  // SDL's software renderer says it waits but presents at once into the window.
  waitsForDisplay_ = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0 &&
                     (info.flags & SDL_RENDERER_SOFTWARE) == 0;
}

double SdlWindow::RefreshSeconds() const {
  SDL_DisplayMode mode{};
  const int display = SDL_GetWindowDisplayIndex(window_);
  // A display that does not say how often it refreshes is taken for the common 60 Hz.
  const int hz = display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0
                     ? mode.refresh_rate
                     : 60;
  return 1.0 / hz;
}

SdlWindow::~SdlWindow() {
  SDL_DestroyRenderer(renderer_);
  SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

int SdlWindow::Width() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  return w > 0 ? w : 1;
}

int SdlWindow::Height() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  return h > 0 ? h : 1;
}

void SdlWindow::WindowSize(int& width, int& height) const { SDL_GetWindowSize(window_, &width, &height); }

void SdlWindow::Present() { SDL_RenderPresent(renderer_); }

}  // namespace plumora
