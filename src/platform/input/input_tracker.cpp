#include "platform/input/input_tracker.h"

namespace plumora {

const InputTracker::Finger* InputTracker::FindFinger(int fingerId) const {
  for (int i = 0; i < fingerCount_; ++i) {
    if (fingers_[static_cast<std::size_t>(i)].id == fingerId) return &fingers_[static_cast<std::size_t>(i)];
  }
  return nullptr;
}

InputTracker::Finger* InputTracker::FindFinger(int fingerId) {
  return const_cast<Finger*>(static_cast<const InputTracker*>(this)->FindFinger(fingerId));
}

bool InputTracker::IsTracking(int fingerId) const { return FindFinger(fingerId) != nullptr; }

void InputTracker::RemoveFinger(int index) {
  for (int i = index; i + 1 < fingerCount_; ++i) {
    fingers_[static_cast<std::size_t>(i)] = fingers_[static_cast<std::size_t>(i + 1)];
  }
  --fingerCount_;
}

void InputTracker::Press(int fingerId, Vec2 position) {
  if (Finger* finger = FindFinger(fingerId)) {
    // Back down before any frame saw it lift: one continuous press.
    finger->down = true;
    finger->canceled = false;
    finger->position = position;
    return;
  }
  // A hand with more fingers than the frame holds: the extra ones are not seen.
  if (fingerCount_ == InputFrame::kMaxTouches) return;
  fingers_[static_cast<std::size_t>(fingerCount_++)] = Finger{.id = fingerId, .position = position, .down = true};
}

bool InputTracker::Move(int fingerId, Vec2 position) {
  Finger* finger = FindFinger(fingerId);
  if (finger == nullptr || finger->position == position) return false;
  finger->position = position;
  return true;
}

void InputTracker::Release(int fingerId) {
  if (Finger* finger = FindFinger(fingerId)) finger->down = false;
}

void InputTracker::PressKey(Key key) {
  KeyState& state = keys_[KeyIndex(key)];
  if (!state.down) state.pressed = true;
  state.down = true;
}

void InputTracker::ReleaseKey(Key key) { keys_[KeyIndex(key)].down = false; }

void InputTracker::ReleaseAll() {
  for (int i = fingerCount_ - 1; i >= 0; --i) {
    Finger& finger = fingers_[static_cast<std::size_t>(i)];
    if (!finger.reported) {
      RemoveFinger(i);  // no frame saw it begin, so none needs to see it end
    } else {
      finger.down = false;
      finger.canceled = true;
    }
  }
  keys_ = {};
}

void InputTracker::Sample(InputFrame& frame) {
  const Touch* began = nullptr;
  const Touch* held = nullptr;
  const Touch* ended = nullptr;
  frame.touchCount = fingerCount_;
  for (int i = 0; i < fingerCount_; ++i) {
    Finger& finger = fingers_[static_cast<std::size_t>(i)];
    Touch& touch = frame.touches[static_cast<std::size_t>(i)];
    touch.fingerId = finger.id;
    touch.position = finger.position;
    touch.deltaPosition = finger.reported ? finger.position - finger.sampledPosition : Vec2{};
    if (!finger.reported) {
      touch.phase = TouchPhase::Began;
    } else if (!finger.down) {
      touch.phase = finger.canceled ? TouchPhase::Canceled : TouchPhase::Ended;
    } else {
      touch.phase = finger.position == finger.sampledPosition ? TouchPhase::Stationary : TouchPhase::Moved;
    }
    finger.reported = true;
    finger.sampledPosition = finger.position;
    if (touch.phase == TouchPhase::Began && began == nullptr) began = &touch;
    const bool lifted = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
    if (!lifted && held == nullptr) held = &touch;
    if (lifted && ended == nullptr) ended = &touch;
  }
  // Fingers lifted in this frame are gone from the next one.
  for (int i = fingerCount_ - 1; i >= 0; --i) {
    const TouchPhase phase = frame.touches[static_cast<std::size_t>(i)].phase;
    if (phase == TouchPhase::Ended || phase == TouchPhase::Canceled) RemoveFinger(i);
  }

  frame.primaryPressBegan = began != nullptr;
  frame.primaryHeld = held != nullptr;
  // The newest press is where a tap lands; otherwise the finger still down; otherwise the
  // one just lifted; with no finger at all, where the last one was.
  const Touch* primary = began != nullptr ? began : held != nullptr ? held : ended;
  if (primary != nullptr) primaryPosition_ = primary->position;
  frame.primaryPosition = primaryPosition_;

  for (std::size_t k = 0; k < kKeyCount; ++k) {
    KeyState& state = keys_[k];
    frame.keyDown[k] = state.pressed;
    frame.keyHeld[k] = state.down || state.pressed;
    state.pressed = false;
  }
}

}  // namespace plumora
