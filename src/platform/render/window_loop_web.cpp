// The browser's frame driver: the page calls one frame per animation frame through
// emscripten_set_main_loop, so the game never holds the browser's one thread.
#include <SDL.h>
#include <emscripten.h>
#include <emscripten/html5.h>

#include <memory>

#include "platform/core/engine.h"
#include "platform/input/input.h"
#include "platform/input/live_input.h"
#include "platform/log/log.h"
#include "platform/render/renderer.h"
#include "platform/render/sdl_window.h"
#include "platform/render/window_events.h"
#include "platform/render/window_loop.h"

namespace plumora {

namespace {

struct PageSession {
  Engine* engine = nullptr;
  WindowLoopSettings settings;
  Renderer* renderer = nullptr;
  SdlWindow* window = nullptr;
  LiveInput* live = nullptr;
  WindowLifecycle life;
  std::int64_t frame = 0;
  std::int64_t shotFrame = -1;
  bool shotOk = true;
  double lastMs = 0;
  double seconds = 1.0 / 60.0;
};

// The one session of the page; the main loop's callbacks take no captures.
std::unique_ptr<PageSession> session;

void End() {
  PageSession& s = *session;
  if (s.settings.picturePath && s.shotFrame < 0) {
    s.renderer->DrawPicture();
    s.shotOk = s.renderer->SavePicture(*s.settings.picturePath);
  }
  s.engine->SendApplicationQuit();
  emscripten_cancel_main_loop();
  emscripten_set_visibilitychange_callback(nullptr, false, nullptr);
  FilterBackgroundNotices(nullptr);
  if (s.settings.observer != nullptr) ObserveWindowInput(s.live, nullptr);
  // Let go of the session before its last word, which may free what the engine belongs to.
  std::unique_ptr<PageSession> done = std::move(session);
  if (done->settings.ended) done->settings.ended(done->shotOk);
}

// A hidden page (another tab, the phone's home screen, a closed tab) gets no more animation
// frames, so its pause and save cannot wait for the next frame's events.
EM_BOOL OnVisibility(int, const EmscriptenVisibilityChangeEvent* event, void*) {
  if (session != nullptr) session->life.Pause(event->hidden != 0);
  return EM_FALSE;
}

void Frame() {
  PageSession& s = *session;
  const double nowMs = emscripten_get_now();
  if (s.settings.fixedFrameSeconds) {
    // A display faster than the frames must not speed the game up: this animation frame
    // waits for the next.
    if (s.frame > 0 && nowMs - s.lastMs < *s.settings.fixedFrameSeconds * 1000 - 1) return;
  } else if (s.frame > 0) {
    s.seconds = (nowMs - s.lastMs) / 1000;
  }
  s.lastMs = nowMs;
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    if (!HandleWindowEvent(event, s.life, s.live, *s.window)) return End();
  }
  ++s.frame;
  if (s.settings.picturePath && s.frame == s.shotFrame) s.renderer->RequestPicture();
  s.engine->Frame(s.seconds);
  // The page and its tests time the start by this mark.
  if (s.frame == 1) EM_ASM(performance.mark('plumora-first-frame'));
  if (s.settings.picturePath && s.frame == s.shotFrame) s.shotOk = s.renderer->SavePicture(*s.settings.picturePath);
  if ((s.settings.frames && s.frame >= *s.settings.frames) || (s.settings.stop && s.settings.stop())) End();
}

}  // namespace

bool RunWindowLoop(Engine& engine, const WindowLoopSettings& settings) {
  Renderer* renderer = engine.GetModule<Renderer>();
  auto* window = renderer != nullptr ? dynamic_cast<SdlWindow*>(&renderer->Target()) : nullptr;
  if (window == nullptr) {
    Log::Error("plumora: the page has no canvas to draw on");
    if (settings.ended) settings.ended(false);
    return false;
  }
  Input* input = engine.GetModule<Input>();
  session = std::make_unique<PageSession>();
  PageSession& s = *session;
  s.engine = &engine;
  s.settings = settings;
  s.renderer = renderer;
  s.window = window;
  s.live = input != nullptr ? dynamic_cast<LiveInput*>(&input->Source()) : nullptr;
  s.life.engine = &engine;
  s.life.observer = settings.observer;
  s.shotFrame = settings.pictureFrame ? *settings.pictureFrame : settings.frames.value_or(-1);
  SizeWindowInput(s.live, *window);
  // The page's rasteriser is slow for a sky that covers the screen (a few hundred
  // milliseconds): the menu's first frame shows without it, and it comes in bands.
  renderer->BandLargePictures(true);
  FilterBackgroundNotices(&s.life);
  if (settings.observer != nullptr) ObserveWindowInput(s.live, settings.observer);
  emscripten_set_visibilitychange_callback(nullptr, false, OnVisibility);
  // Frame rate 0: the browser's animation frames; no simulated infinite loop, so the caller
  // returns to the page normally.
  emscripten_set_main_loop(Frame, 0, false);
  return true;
}

}  // namespace plumora
