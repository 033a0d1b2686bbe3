/*
 * Keeps a value inside a range and mirrors it in the anchors of the fill and handle. Presses and
 * drags become a fraction of the track in SetFromPointer, and from there pass through
 * SetNormalizedValue and SetValue to Set, which constrains the value, updates the visuals and then
 * calls the listeners. A layout fraction counts from the left or bottom, so Reversed directions
 * flip it both when drawing and when reading a touch.
 */
#include "platform/ui/slider.h"

#include <cmath>

#include "platform/core/game_object.h"

namespace plumora {

Slider::Slider(const SliderDef& def)
    : Selectable(def.selectable),
      minValue_(def.minValue),
      maxValue_(def.maxValue),
      wholeNumbers_(def.wholeNumbers),
      direction_(def.direction),
      fillRect_(def.fillRect),
      handleRect_(def.handleRect) {
  // Assigned directly, so no listener is called; the visuals wait for OnCreate.
  value_ = Constrain(def.value);
}

void Slider::OnCreate() {
  Selectable::OnCreate();
  UpdateVisuals();
}

// The bounds are sorted first because a range may run backwards, with the minimum above the
// maximum.
float Slider::Constrain(float value) const {
  const float lo = std::min(minValue_, maxValue_);
  const float hi = std::max(minValue_, maxValue_);
  float v = Clamp(value, lo, hi);
  if (wholeNumbers_) v = std::round(v);
  return v;
}

void Slider::Set(float value, bool notify) {
  const float v = Constrain(value);
  if (v == value_) return;
  value_ = v;
  UpdateVisuals();
  if (notify) onValueChanged.Invoke(value_);
}

void Slider::SetValue(float value) { Set(value, true); }

void Slider::SetValueWithoutNotify(float value) { Set(value, false); }

// A backwards range works as well: from 10 to 0, value 2.5 gives -7.5 / -10 = 0.75. An empty range
// reads as 0 instead of dividing by zero.
float Slider::NormalizedValue() const {
  if (minValue_ == maxValue_) return 0;
  return Clamp((value_ - minValue_) / (maxValue_ - minValue_), 0, 1);
}

void Slider::SetNormalizedValue(float t) { SetValue(Lerp(minValue_, maxValue_, Clamp(t, 0, 1))); }

void Slider::SetRange(float minValue, float maxValue) {
  minValue_ = minValue;
  maxValue_ = maxValue;
  SetValue(value_);
  // Needed even when the value stays put, since Set then returns early: 5 moves from fraction 0.5
  // to 0.25 when the range grows from 0-10 to 0-20.
  UpdateVisuals();
}

void Slider::SetWholeNumbers(bool wholeNumbers) {
  wholeNumbers_ = wholeNumbers;
  SetValue(value_);
}

bool Slider::Horizontal() const {
  return direction_ == SliderDirection::LeftToRight || direction_ == SliderDirection::RightToLeft;
}

bool Slider::Reversed() const {
  return direction_ == SliderDirection::RightToLeft || direction_ == SliderDirection::TopToBottom;
}

void Slider::UpdateVisuals() {
  const float t = NormalizedValue();
  const int axis = Horizontal() ? 0 : 1;
  auto along = [axis](Vec2& v, float value) { (axis == 0 ? v.x : v.y) = value; };
  if (RectTransform* fill = fillRect_.Get()) {
    fill->anchorMin = {0, 0};
    fill->anchorMax = {1, 1};
    along(fill->anchorMin, Reversed() ? 1 - t : 0);
    along(fill->anchorMax, Reversed() ? 1 : t);
  }
  if (RectTransform* handle = handleRect_.Get()) {
    handle->anchorMin = {0, 0};
    handle->anchorMax = {1, 1};
    const float at = Reversed() ? 1 - t : t;
    along(handle->anchorMin, at);
    along(handle->anchorMax, at);
  }
}

RectTransform* Slider::Track() const {
  for (RectTransform* part : {handleRect_.Get(), fillRect_.Get()}) {
    if (part == nullptr) continue;
    if (Transform* parent = part->transform().Parent()) {
      if (auto* track = parent->gameObject().GetComponent<RectTransform>()) return track;
    }
  }
  return gameObject().GetComponent<RectTransform>();
}

// The inverse of SetFromPointer for a press without a grab offset.
Vec2 Slider::ScreenPointAt(float t) const {
  RectTransform* track = Track();
  if (track == nullptr) return {};
  const UIRect rect = track->Rect();
  const float along = Reversed() ? 1 - Clamp(t, 0, 1) : Clamp(t, 0, 1);
  const Vec2 local = Horizontal() ? rect.PointAt({along, 0.5f}) : rect.PointAt({0.5f, along});
  return track->LocalToScreen(local);
}

void Slider::SetFromPointer(Vec2 screen) {
  RectTransform* track = Track();
  Vec2 local;
  // The grab offset is in screen pixels, so it comes off before the conversion to track units.
  if (track == nullptr || !track->ScreenToLocal(screen - grabOffset_, local)) return;
  const UIRect rect = track->Rect();
  const float length = Horizontal() ? rect.Width() : rect.Height();
  if (length <= 0) return;
  float t = Horizontal() ? (local.x - rect.min.x) / length : (local.y - rect.min.y) / length;
  if (Reversed()) t = 1 - t;
  SetNormalizedValue(t);
}

void Slider::OnPointerDown(const PointerEvent& event) {
  Selectable::OnPointerDown(event);
  if (!IsInteractable()) return;
  // A press on the handle keeps the handle where it is under the finger; a press on the
  // track jumps the value to the finger.
  grabOffset_ = {};
  if (RectTransform* handle = handleRect_.Get()) {
    const UIRect handleRect = handle->ScreenRect();
    if (handleRect.Contains(event.position)) grabOffset_ = event.position - handleRect.Center();
  }
  // Uses the offset chosen above: a handle centred at x 300 and pressed at 312 stores 12, so the
  // value is read at 300. The offset then holds for the whole drag.
  SetFromPointer(event.position);
}

void Slider::OnDrag(const PointerEvent& event) {
  if (IsInteractable()) SetFromPointer(event.position);
}

}  // namespace plumora
