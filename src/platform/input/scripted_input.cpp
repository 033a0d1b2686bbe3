#include "platform/input/scripted_input.h"

namespace plumora {

void ScriptedInput::Tap(Vec2 position) {
  if (!tapQueued_) {
    // The previous tap may still be ending in the coming frame: use the other finger.
    tapFinger_ = tapFinger_ == kTapFingerA ? kTapFingerB : kTapFingerA;
    tapQueued_ = true;
  }
  tracker_.Press(tapFinger_, position);
  tracker_.Release(tapFinger_);
}

void ScriptedInput::Press(int fingerId, Vec2 position) { tracker_.Press(fingerId, position); }
void ScriptedInput::Move(int fingerId, Vec2 position) { tracker_.Move(fingerId, position); }
void ScriptedInput::Release(int fingerId) { tracker_.Release(fingerId); }
void ScriptedInput::PressKey(Key key) { tracker_.PressKey(key); }
void ScriptedInput::ReleaseKey(Key key) { tracker_.ReleaseKey(key); }

void ScriptedInput::TapKey(Key key) {
  tracker_.PressKey(key);
  tracker_.ReleaseKey(key);
}

void ScriptedInput::Sample(InputFrame& frame) {
  tracker_.Sample(frame);
  tapQueued_ = false;
}

}  // namespace plumora
