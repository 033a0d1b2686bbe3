#pragma once
#include <optional>

#include "platform/input/input.h"
#include "platform/input/scripted_input.h"

union SDL_Event;

namespace plumora {

/// The devices of a real window: touch screens, the mouse as a touch (left button, finger
/// id -1) and the keyboard (Android's Back arrives as Key::Back). The window code pumps
/// SDL's events and hands each one to HandleEvent; the input module samples at the start
/// of the frame. Positions are in drawable pixels with the origin at the bottom-left.
/// It is a ScriptedInput too, so a script or the autopilot can play in a window alongside
/// the player, and the devices' input reaches the game through the same calls theirs does.
class LiveInput : public ScriptedInput {
 public:
  /// Finger id of the mouse acting as a touch.
  static constexpr int kMouseFinger = -1;

  /// The game's key for an SDL key code, if it has one.
  static std::optional<Key> KeyFor(int sdlKey);

  /// Takes one SDL event; events that are not input are ignored.
  void HandleEvent(const SDL_Event& event);
  /// The window's drawable size in pixels, which touch positions are scaled to.
  void SetScreenSize(int width, int height);
  /// The window's size in SDL window coordinates, in which mouse events are measured. It
  /// differs from the pixel size only on high-density displays; until set, the two agree.
  void SetWindowSize(int width, int height);

 private:
  Vec2 FromNormalized(float x, float y) const;
  Vec2 FromWindow(int x, int y) const;
  void KeyEvent(int sym, bool down);

  int pixelWidth_ = 0;
  int pixelHeight_ = 0;
  int windowWidth_ = 0;
  int windowHeight_ = 0;
};

}  // namespace plumora
