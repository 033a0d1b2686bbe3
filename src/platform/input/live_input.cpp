#include "platform/input/live_input.h"

#include <SDL.h>

#include <optional>

namespace plumora {

namespace {

// SDL finger ids are 64-bit and never negative; folding them into a non-negative int keeps
// them clear of the mouse's -1.
int FingerIdOf(SDL_FingerID id) { return static_cast<int>(static_cast<std::uint64_t>(id) & 0x7FFFFFFFu); }

}  // namespace

std::optional<Key> LiveInput::KeyFor(int sym) {
  // SDL's key codes for letters and digits are their lowercase ASCII characters.
  if (sym >= SDLK_a && sym <= SDLK_z) return static_cast<Key>(KeyIndex(Key::A) + static_cast<std::size_t>(sym - SDLK_a));
  if (sym >= SDLK_0 && sym <= SDLK_9) {
    return static_cast<Key>(KeyIndex(Key::Digit0) + static_cast<std::size_t>(sym - SDLK_0));
  }
  switch (sym) {
    case SDLK_SPACE: return Key::Space;
    case SDLK_ESCAPE: return Key::Escape;
    case SDLK_AC_BACK: return Key::Back;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::Return;
    case SDLK_BACKSPACE: return Key::Backspace;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_UP: return Key::Up;
    case SDLK_DOWN: return Key::Down;
    default: return std::nullopt;
  }
}

void LiveInput::SetScreenSize(int width, int height) {
  pixelWidth_ = width;
  pixelHeight_ = height;
}

void LiveInput::SetWindowSize(int width, int height) {
  windowWidth_ = width;
  windowHeight_ = height;
}

Vec2 LiveInput::FromNormalized(float x, float y) const {
  // SDL measures touches from the top-left in [0, 1]; the game counts pixels from the
  // bottom-left.
  return {x * static_cast<float>(pixelWidth_), (1.0f - y) * static_cast<float>(pixelHeight_)};
}

Vec2 LiveInput::FromWindow(int x, int y) const {
  const float sx = windowWidth_ > 0 ? static_cast<float>(pixelWidth_) / static_cast<float>(windowWidth_) : 1.0f;
  const float sy = windowHeight_ > 0 ? static_cast<float>(pixelHeight_) / static_cast<float>(windowHeight_) : 1.0f;
  return {static_cast<float>(x) * sx, static_cast<float>(pixelHeight_) - static_cast<float>(y) * sy};
}

void LiveInput::KeyEvent(int sym, bool down) {
  const std::optional<Key> key = KeyFor(sym);
  if (!key) return;
  if (down) {
    PressKey(*key);
  } else {
    ReleaseKey(*key);
  }
}

void LiveInput::HandleEvent(const SDL_Event& event) {
  switch (event.type) {
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      // Touches that SDL makes up from a mouse would press a second time.
      if (event.tfinger.touchId == SDL_MOUSE_TOUCHID) return;
      const int id = FingerIdOf(event.tfinger.fingerId);
      const Vec2 position = FromNormalized(event.tfinger.x, event.tfinger.y);
      if (event.type == SDL_FINGERDOWN) {
        Press(id, position);
      } else if (event.type == SDL_FINGERMOTION) {
        Move(id, position);
      } else {
        Move(id, position);
        Release(id);
      }
      return;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      // A touch screen also sends a mouse copy of each touch; the touch itself counts.
      if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) return;
      if (event.type == SDL_MOUSEBUTTONDOWN) {
        Press(kMouseFinger, FromWindow(event.button.x, event.button.y));
      } else {
        Move(kMouseFinger, FromWindow(event.button.x, event.button.y));
        Release(kMouseFinger);
      }
      return;
    case SDL_MOUSEMOTION:
      if (event.motion.which == SDL_TOUCH_MOUSEID) return;
      Move(kMouseFinger, FromWindow(event.motion.x, event.motion.y));
      return;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      if (event.key.repeat != 0) return;  // a held key is one press, not a stream of them
      KeyEvent(event.key.keysym.sym, event.type == SDL_KEYDOWN);
      return;
    case SDL_WINDOWEVENT:
      // Releases that happen while another window has focus never reach us.
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) ReleaseAll();
      return;
    default:
      return;
  }
}

}  // namespace plumora
