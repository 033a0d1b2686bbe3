/*
 * Passes input calls to the tracker, which holds them until Sample, and echoes them to an observer
 * when one is set. The tracker is updated first, so the observer hears of a call after it has
 * taken effect.
 */
#include "platform/input/scripted_input.h"

#include "platform/input/input_observer.h"

namespace plumora {

void ScriptedInput::Tap(Vec2 position) {
  // tapFinger_ starts at 101, so the first tap uses 100 and a tap one frame later uses 101, while
  // 100 is reported as Ended.
  if (!tapQueued_) {
    // The previous tap may still be ending in the coming frame: use the other finger.
    tapFinger_ = tapFinger_ == kTapFingerA ? kTapFingerB : kTapFingerA;
    tapQueued_ = true;
  }
  Press(tapFinger_, position);
  Release(tapFinger_);
}

void ScriptedInput::Press(int fingerId, Vec2 position) {
  tracker_.Press(fingerId, position);
  if (observer_ != nullptr) observer_->TouchDown(fingerId, position);
}

void ScriptedInput::Move(int fingerId, Vec2 position) {
  if (tracker_.Move(fingerId, position) && observer_ != nullptr) observer_->TouchMove(fingerId, position);
}

void ScriptedInput::Release(int fingerId) {
  if (!tracker_.IsTracking(fingerId)) return;
  tracker_.Release(fingerId);
  if (observer_ != nullptr) observer_->TouchUp(fingerId);
}

void ScriptedInput::PressKey(Key key) {
  tracker_.PressKey(key);
  if (observer_ != nullptr) observer_->KeyDown(key);
}

void ScriptedInput::ReleaseKey(Key key) {
  tracker_.ReleaseKey(key);
  if (observer_ != nullptr) observer_->KeyUp(key);
}

void ScriptedInput::TapKey(Key key) {
  PressKey(key);
  ReleaseKey(key);
}

void ScriptedInput::ReleaseAll() {
  tracker_.ReleaseAll();
  if (observer_ != nullptr) observer_->CancelAll();
}

void ScriptedInput::Sample(InputFrame& frame) {
  tracker_.Sample(frame);
  // From here a new tap is a separate one and switches fingers.
  tapQueued_ = false;
}

}  // namespace plumora
