/*
 * Turns SDL's window and application events into pauses, resizes and input for the game. Focus
 * changes and background notices all end in WindowLifecycle::Pause, whether they come through the
 * event filter or the polled queue. Other events go on to text input first, then to the live
 * input.
 */
#include "platform/render/window_events.h"

#include <SDL.h>

#include "platform/core/engine.h"
#include "platform/input/input_observer.h"
#include "platform/input/live_input.h"
#include "platform/render/sdl_window.h"
#include "platform/storage/stored_settings.h"
#include "platform/ui/text_input_hook.h"

namespace plumora {

namespace {
int SDLCALL BackgroundFilter(void* data, SDL_Event* event) {
  if (event->type != SDL_APP_WILLENTERBACKGROUND && event->type != SDL_APP_DIDENTERBACKGROUND) return 1;
  static_cast<WindowLifecycle*>(data)->Pause(true);
  return 0;  // handled here; the queue never sees it
}
}  // namespace

// Takes the frame lock before looking at the flag, so a notice from another thread waits for a
// running frame. The flag is no count: focus loss followed by a background notice pauses once, and
// a single resume undoes both. Saving comes last, after the game has handled its pause.
void WindowLifecycle::Pause(bool pause) {
  std::lock_guard lock(frame);
  if (pause == paused) return;
  paused = pause;
  if (observer != nullptr) observer->Background(pause);
  engine->SendApplicationPause(pause);
  if (pause) StoredSettings::Save();
}

void ObserveWindowInput(LiveInput* live, InputObserver* observer) {
  if (live != nullptr) live->SetObserver(observer);
  UITextInput::SetObserver(observer);
}

void SizeWindowInput(LiveInput* live, const SdlWindow& window) {
  if (live == nullptr) return;
  live->SetScreenSize(window.Width(), window.Height());
  int w = 0, h = 0;
  window.WindowSize(w, h);
  live->SetWindowSize(w, h);
}

void FilterBackgroundNotices(WindowLifecycle* life) {
  // SDL keeps the bare pointer, so `life` must outlive the filter or be let go of with nullptr
  // first.
  SDL_SetEventFilter(life != nullptr ? BackgroundFilter : nullptr, life);
}

bool HandleWindowEvent(const SDL_Event& event, WindowLifecycle& life, LiveInput* live, const SdlWindow& window) {
  if (event.type == SDL_QUIT) return false;
  if (event.type == SDL_WINDOWEVENT) {
    switch (event.window.event) {
      case SDL_WINDOWEVENT_CLOSE: return false;
      case SDL_WINDOWEVENT_FOCUS_LOST: life.Pause(true); break;
      case SDL_WINDOWEVENT_FOCUS_GAINED: life.Pause(false); break;
      case SDL_WINDOWEVENT_SIZE_CHANGED: SizeWindowInput(live, window); break;
      default: break;
    }
  }
  // Where no filter caught them (they came before it was set), background notices land here.
  if (event.type == SDL_APP_WILLENTERBACKGROUND || event.type == SDL_APP_DIDENTERBACKGROUND) life.Pause(true);
  if (event.type == SDL_APP_DIDENTERFOREGROUND) life.Pause(false);
  // Text input has first refusal; an event it takes never reaches the live input.
  if (live != nullptr && !UITextInput::HandleEvent(event)) live->HandleEvent(event);
  return true;
}

}  // namespace plumora
