#include "platform/render/window_loop.h"

#include <SDL.h>

#include "platform/core/engine.h"
#include "platform/input/input.h"
#include "platform/input/live_input.h"
#include "platform/log/log.h"
#include "platform/render/renderer.h"
#include "platform/render/sdl_window.h"
#include "platform/render/window_events.h"

namespace plumora {

bool RunWindowLoop(Engine& engine, const WindowLoopSettings& settings) {
  Renderer* renderer = engine.GetModule<Renderer>();
  auto* window = renderer != nullptr ? dynamic_cast<SdlWindow*>(&renderer->Target()) : nullptr;
  if (window == nullptr) {
    Log::Error("plumora: no display to play on; run with --headless --frames N");
    if (settings.ended) settings.ended(false);
    return false;
  }
  Input* input = engine.GetModule<Input>();
  auto* live = input != nullptr ? dynamic_cast<LiveInput*>(&input->Source()) : nullptr;
  SizeWindowInput(live, *window);

  WindowLifecycle life;
  life.engine = &engine;
  life.observer = settings.observer;
  FilterBackgroundNotices(&life);
  if (settings.observer != nullptr) ObserveWindowInput(live, settings.observer);

  // Without a chosen frame the picture is the last frame: frame N with a frame count, else
  // the state on screen when the window closes.
  const std::int64_t shotFrame = settings.pictureFrame ? *settings.pictureFrame : settings.frames.value_or(-1);
  bool shotOk = true;
  const double ticks = static_cast<double>(SDL_GetPerformanceFrequency());
  Uint64 last = SDL_GetPerformanceCounter();
  // The first frame has no measured time yet.
  double seconds = settings.fixedFrameSeconds.value_or(1.0 / 60.0);
  const double shortest = settings.fixedFrameSeconds.value_or(window->WaitsForDisplay() ? 0 : window->RefreshSeconds());
  bool running = true;
  for (std::int64_t frame = 1; running; ++frame) {
    SDL_Event event;
    while (running && SDL_PollEvent(&event)) running = HandleWindowEvent(event, life, live, *window);
    if (!running) break;
    if (settings.picturePath && frame == shotFrame) renderer->RequestPicture();
    {
      std::lock_guard lock(life.frame);
      engine.Frame(seconds);
    }
    if (settings.picturePath && frame == shotFrame) shotOk = renderer->SavePicture(*settings.picturePath);
    if (settings.frames && frame >= *settings.frames) running = false;
    if (settings.stop && settings.stop()) running = false;
    Uint64 now = SDL_GetPerformanceCounter();
    // A display faster than fixed frames (or none that waits, as under a virtual display)
    // must not speed the game up, and a renderer that does not wait for the display must
    // not draw frames nobody sees.
    const double early = shortest - static_cast<double>(now - last) / ticks;
    if (early > 0.001) {
      SDL_Delay(static_cast<Uint32>(early * 1000));
      now = SDL_GetPerformanceCounter();
    }
    if (!settings.fixedFrameSeconds) seconds = static_cast<double>(now - last) / ticks;
    last = now;
  }
  if (settings.picturePath && shotFrame < 0) {
    renderer->DrawPicture();
    shotOk = renderer->SavePicture(*settings.picturePath);
  }
  {
    std::lock_guard lock(life.frame);
    engine.SendApplicationQuit();
  }
  FilterBackgroundNotices(nullptr);
  if (settings.observer != nullptr) ObserveWindowInput(live, nullptr);
  if (settings.ended) settings.ended(shotOk);
  return shotOk;
}

}  // namespace plumora
