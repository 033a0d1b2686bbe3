#include "platform/render/window_loop.h"

#include <SDL.h>

#include <mutex>

#include "platform/core/engine.h"
#include "platform/input/input.h"
#include "platform/input/input_observer.h"
#include "platform/input/live_input.h"
#include "platform/log/log.h"
#include "platform/render/renderer.h"
#include "platform/render/sdl_window.h"
#include "platform/storage/stored_settings.h"
#include "platform/ui/text_input_hook.h"

namespace plumora {

namespace {

// Pausing the game. The frame loop runs each frame holding `frame`; a phone's background
// notice may arrive on another thread (Android's), inside SDL's event filter, which is the
// last moment the system grants: it waits for the frame to finish, so the game never runs
// on two threads at once, then pauses and saves before returning. The lock is recursive
// because on other systems the filter runs on the main thread, inside SDL's calls.
struct Lifecycle {
  Engine* engine = nullptr;
  InputObserver* observer = nullptr;
  std::recursive_mutex frame;
  bool paused = false;

  void Pause(bool pause) {
    std::lock_guard lock(frame);
    if (pause == paused) return;
    paused = pause;
    if (observer != nullptr) observer->Background(pause);
    engine->SendApplicationPause(pause);
    if (pause) StoredSettings::Save();
  }
};

// Hands `observer` to the places where input reaches the game, and takes it back.
void Observe(LiveInput* live, InputObserver* observer) {
  if (live != nullptr) live->SetObserver(observer);
  UITextInput::SetObserver(observer);
}

int SDLCALL BackgroundFilter(void* data, SDL_Event* event) {
  if (event->type != SDL_APP_WILLENTERBACKGROUND && event->type != SDL_APP_DIDENTERBACKGROUND) return 1;
  static_cast<Lifecycle*>(data)->Pause(true);
  return 0;  // handled here; the queue never sees it
}

void SizeInput(LiveInput* live, const SdlWindow& window) {
  if (live == nullptr) return;
  live->SetScreenSize(window.Width(), window.Height());
  int w = 0, h = 0;
  window.WindowSize(w, h);
  live->SetWindowSize(w, h);
}

// One window event or quit; false when the game should close.
bool Handle(const SDL_Event& event, Lifecycle& life, LiveInput* live, const SdlWindow& window) {
  if (event.type == SDL_QUIT) return false;
  if (event.type == SDL_WINDOWEVENT) {
    switch (event.window.event) {
      case SDL_WINDOWEVENT_CLOSE: return false;
      case SDL_WINDOWEVENT_FOCUS_LOST: life.Pause(true); break;
      case SDL_WINDOWEVENT_FOCUS_GAINED: life.Pause(false); break;
      case SDL_WINDOWEVENT_SIZE_CHANGED: SizeInput(live, window); break;
      default: break;
    }
  }
  // Where no filter caught them (they came before it was set), background notices land here.
  if (event.type == SDL_APP_WILLENTERBACKGROUND || event.type == SDL_APP_DIDENTERBACKGROUND) life.Pause(true);
  if (event.type == SDL_APP_DIDENTERFOREGROUND) life.Pause(false);
  if (live != nullptr && !UITextInput::HandleEvent(event)) live->HandleEvent(event);
  return true;
}

}  // namespace

bool RunWindowLoop(Engine& engine, const WindowLoopSettings& settings) {
  Renderer* renderer = engine.GetModule<Renderer>();
  auto* window = renderer != nullptr ? dynamic_cast<SdlWindow*>(&renderer->Target()) : nullptr;
  if (window == nullptr) {
    Log::Error("plumora: no display to play on; run with --headless --frames N");
    return false;
  }
  Input* input = engine.GetModule<Input>();
  auto* live = input != nullptr ? dynamic_cast<LiveInput*>(&input->Source()) : nullptr;
  SizeInput(live, *window);

  Lifecycle life;
  life.engine = &engine;
  life.observer = settings.observer;
  SDL_SetEventFilter(BackgroundFilter, &life);
  if (settings.observer != nullptr) Observe(live, settings.observer);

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
    while (running && SDL_PollEvent(&event)) running = Handle(event, life, live, *window);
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
  SDL_SetEventFilter(nullptr, nullptr);
  if (settings.observer != nullptr) Observe(live, nullptr);
  return shotOk;
}

}  // namespace plumora
