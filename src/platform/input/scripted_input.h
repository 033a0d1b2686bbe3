#pragma once
#include "platform/input/input.h"
#include "platform/input/input_tracker.h"

namespace plumora {

class InputObserver;

/// An input source driven by code: tests, the autopilot and input scripts (and, through
/// LiveInput, the devices of a window). Each call is queued and takes effect when the input
/// module samples at the start of the next frame, so a call made during a frame never
/// changes what that frame reads.
class ScriptedInput : public InputSource {
 public:
  /// Taps use these two finger ids in turn (so taps in consecutive frames stay apart).
  static constexpr int kTapFingerA = 100;
  static constexpr int kTapFingerB = 101;

  /// A press that begins in the next sampled frame and ends in the one after. A second
  /// tap before that frame is sampled is the same tap.
  void Tap(Vec2 position);
  /// Finger `fingerId` goes down at `position` (pixels, bottom-left origin) and stays.
  void Press(int fingerId, Vec2 position);
  /// A held finger moves to `position`.
  void Move(int fingerId, Vec2 position);
  /// A held finger lifts.
  void Release(int fingerId);
  /// The key goes down and stays down.
  void PressKey(Key key);
  void ReleaseKey(Key key);
  /// A key press that is down in the next sampled frame and up in the one after.
  void TapKey(Key key);
  /// Drops every finger (as Canceled) and every key, as when the window loses focus.
  void ReleaseAll();
  /// The finger is down, or lifted since the last sampled frame.
  bool IsTracking(int fingerId) const { return tracker_.IsTracking(fingerId); }

  /// Tells `observer` (nullptr: nobody) of every call from now on that changes the input;
  /// moves that go nowhere and lifts of fingers that are not down change nothing and are
  /// not told.
  void SetObserver(InputObserver* observer) { observer_ = observer; }

  void Sample(InputFrame& frame) override;

 private:
  InputTracker tracker_;
  InputObserver* observer_ = nullptr;
  int tapFinger_ = kTapFingerB;
  bool tapQueued_ = false;
};

}  // namespace plumora
