#pragma once
#include <array>

#include "platform/input/input.h"

namespace plumora {

/// Turns the press, move and release events that arrive between two frames into the
/// phases of the next frame, for the live devices and for scripts alike.
///   - A finger that goes down and up between two frames still shows: Began in the next
///     frame, Ended in the one after, so no tap is lost to a slow frame.
///   - A finger lifted and put down again (same id) between two frames stays one press.
///   - A key reports down in the frame after each press that found it up; pressed and
///     released twice between two frames, it reports down once.
class InputTracker {
 public:
  /// Finger `fingerId` touches down at `position` (pixels, bottom-left origin).
  void Press(int fingerId, Vec2 position);
  /// A finger that is down moves; unknown fingers are ignored. True when it moved.
  bool Move(int fingerId, Vec2 position);
  /// The finger leaves the screen; unknown fingers are ignored.
  void Release(int fingerId);
  void PressKey(Key key);
  void ReleaseKey(Key key);
  /// Drops every finger (as Canceled) and every key, as when the window loses focus.
  void ReleaseAll();
  /// The finger is known: down, or lifted since the last frame and not yet reported.
  bool IsTracking(int fingerId) const;
  /// Writes the next frame's touches, primary press and keys into `frame`.
  void Sample(InputFrame& frame);

 private:
  struct Finger {
    int id = 0;
    Vec2 position{};
    Vec2 sampledPosition{};  // where the last frame saw it
    bool down = false;       // as the events left it
    bool reported = false;   // a frame has seen it (as Began or later)
    bool canceled = false;
  };
  struct KeyState {
    bool down = false;
    bool pressed = false;  // a press found the key up since the last frame
  };

  Finger* FindFinger(int fingerId);
  const Finger* FindFinger(int fingerId) const;
  void RemoveFinger(int index);

  std::array<Finger, InputFrame::kMaxTouches> fingers_{};
  int fingerCount_ = 0;
  std::array<KeyState, kKeyCount> keys_{};
  Vec2 primaryPosition_{};
};

}  // namespace plumora
