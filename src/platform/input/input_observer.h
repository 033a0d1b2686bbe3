#pragma once
#include <string_view>

#include "platform/core/math.h"
#include "platform/input/input.h"

namespace plumora {

/// Hears every piece of input that reaches the game, in the order it arrives: what the
/// touch and key tracker is given, what the focused text field takes and when the game goes
/// to the background. The session recorder writes it down; replaying those notes through
/// the same calls gives the game the same input again.
/// Positions are screen pixels with the origin at the bottom-left, y up.
class InputObserver {
 public:
  virtual ~InputObserver() = default;
  /// Finger `fingerId` touched down at `position`.
  virtual void TouchDown(int fingerId, Vec2 position) = 0;
  /// A finger that is down moved to `position`.
  virtual void TouchMove(int fingerId, Vec2 position) = 0;
  /// A finger that is down lifted where it was.
  virtual void TouchUp(int fingerId) = 0;
  /// A key went down: for the game, or for the focused text field.
  virtual void KeyDown(Key key) = 0;
  virtual void KeyUp(Key key) = 0;
  /// Text typed into the focused text field.
  virtual void Text(std::string_view utf8) = 0;
  /// Every finger and key was dropped (the window lost focus).
  virtual void CancelAll() = 0;
  /// The game went to the background (true) or came back (false).
  virtual void Background(bool background) = 0;
};

}  // namespace plumora
