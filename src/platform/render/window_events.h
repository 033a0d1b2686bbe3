#pragma once
#include <mutex>

union SDL_Event;

namespace plumora {

class Engine;
class InputObserver;
class LiveInput;
class SdlWindow;

/// Pausing the game, for both frame drivers (the desktop's loop and the browser's page).
/// The frame runs holding `frame`; a phone's background notice may arrive on another thread
/// (Android's), inside SDL's event filter, which is the last moment the system grants: it
/// waits for the frame to finish, so the game never runs on two threads at once, then pauses
/// and saves before returning. The lock is recursive because on other systems the filter
/// runs on the main thread, inside SDL's calls.
struct WindowLifecycle {
  Engine* engine = nullptr;
  InputObserver* observer = nullptr;
  std::recursive_mutex frame;
  bool paused = false;

  /// Raises application pause (and saves the settings) or resume, once per change.
  void Pause(bool pause);
};

/// Hands `observer` (nullptr: nobody) to the places where input reaches the game.
void ObserveWindowInput(LiveInput* live, InputObserver* observer);
/// Tells `live` (if any) the window's drawable and window sizes.
void SizeWindowInput(LiveInput* live, const SdlWindow& window);
/// Catches background notices inside SDL's event filter for `life`; nullptr lets go.
void FilterBackgroundNotices(WindowLifecycle* life);
/// One window event: input, resizes, focus and background notices; false when the game
/// should close.
bool HandleWindowEvent(const SDL_Event& event, WindowLifecycle& life, LiveInput* live, const SdlWindow& window);

}  // namespace plumora
