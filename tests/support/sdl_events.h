/*
 * Each builder zeroes a whole SDL_Event, sets its type and fills the union member belonging to
 * that type, so whatever it leaves out reads as zero.
 */
#pragma once
// SDL events as a window would deliver them, for tests that feed the input and text code.
#include <SDL.h>

#include <cstring>

namespace plumora::test {

// SDL gives finger positions as shares of the window, 0 to 1, unlike the mouse events below, which
// are in window coordinates.
inline SDL_Event FingerEvent(Uint32 type, SDL_FingerID id, float x, float y, SDL_TouchID device = 1) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.touchId = device;
  e.tfinger.fingerId = id;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

inline SDL_Event MouseButtonEvent(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
  SDL_Event e{};
  e.type = type;
  e.button.button = button;
  e.button.which = which;
  e.button.x = x;
  e.button.y = y;
  return e;
}

inline SDL_Event MouseMotionEvent(int x, int y, Uint32 which = 0) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.which = which;
  e.motion.x = x;
  e.motion.y = y;
  return e;
}

inline SDL_Event KeyEvent(Uint32 type, SDL_Keycode sym, Uint8 repeat = 0) {
  SDL_Event e{};
  e.type = type;
  e.key.keysym.sym = sym;
  e.key.repeat = repeat;
  return e;
}

inline SDL_Event TextEvent(const char* utf8) {
  SDL_Event e{};
  e.type = SDL_TEXTINPUT;
  // Copies at most one byte less than the array holds; the zeroed last byte then ends the string
  // even when longer text is cut.
  std::strncpy(e.text.text, utf8, sizeof(e.text.text) - 1);
  return e;
}

inline SDL_Event WindowEvent(Uint8 what) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = what;
  return e;
}

}  // namespace plumora::test
