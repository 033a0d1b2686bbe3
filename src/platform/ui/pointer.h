#pragma once
#include "platform/core/math.h"

namespace plumora {

/// One touch as the UI system hands it to a widget. Positions are screen pixels with the
/// origin at the bottom-left, y up.
struct PointerEvent {
  int fingerId = 0;
  Vec2 position{};
  /// Movement since the touch was last handed on.
  Vec2 delta{};
  /// Where the touch began.
  Vec2 pressPosition{};
  /// The touch is over the widget that took its press (the topmost widget under it).
  bool overPressTarget = false;
};

/// What a widget does with touches. The UI system finds the topmost raycast target under a
/// touch that begins and hands the press to the nearest handler at or above it; a drag
/// goes to the nearest handler at or above it that takes drags. A press that turns into
/// someone else's drag (a button inside a scrolling list) is ended without a click.
/// @warning Implement it on components only: the UI system holds handlers through `Ref`.
class PointerHandler {
 public:
  virtual ~PointerHandler() = default;
  /// A touch began over this widget.
  virtual void OnPointerDown(const PointerEvent& /*event*/) {}
  /// The held touch moved (`overPressTarget` says whether it is still over this widget).
  virtual void OnPointerMove(const PointerEvent& /*event*/) {}
  /// The press ended: the touch lifted, was cancelled or became a drag elsewhere.
  virtual void OnPointerUp(const PointerEvent& /*event*/) {}
  /// The touch began and ended over this widget; comes after OnPointerUp.
  virtual void OnPointerClick(const PointerEvent& /*event*/) {}
  /// Whether drags that start over this widget (or its children) are for it.
  virtual bool HandlesDrag() const { return false; }
  /// A touch began that will be this widget's drag if it moves far enough (a gliding list
  /// stops under the finger).
  virtual void OnInitializeDrag(const PointerEvent& /*event*/) {}
  virtual void OnBeginDrag(const PointerEvent& /*event*/) {}
  virtual void OnDrag(const PointerEvent& /*event*/) {}
  virtual void OnEndDrag(const PointerEvent& /*event*/) {}
};

}  // namespace plumora
