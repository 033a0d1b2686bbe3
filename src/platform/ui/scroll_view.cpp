/*
 * Scrolls a list by changing the content's anchored y, for drags, glides and direct position calls
 * alike. The position is not stored but measured from the resolved layout: Offset is 0 with the
 * top showing and grows to Overflow at the bottom. During a drag, OnDrag sums the movement in
 * dragMoved_; LateUpdate turns that sum into a speed, then plays the speed out once the drag has
 * ended.
 */
#include "platform/ui/scroll_view.h"

#include <cmath>

#include "platform/core/game_object.h"
#include "platform/log/assert.h"
#include "platform/time/clock.h"

namespace plumora {

namespace {
// Below this glide speed (canvas units per second) the list stops.
constexpr float kRestSpeed = 1;
}  // namespace

ScrollView::ScrollView(const ScrollViewDef& def)
    : inertia(def.inertia), decelerationRate(def.decelerationRate), content_(def.content) {}

void ScrollView::SetContent(RectTransform* content) {
  content_ = content;
  velocity_ = 0;
  Clamp();
}

void ScrollView::SetContentHeight(float height) {
  RectTransform* content = content_.Get();
  if (content == nullptr) return;
  content->SetSizeWithCurrentAnchors({content->Size().x, height});
  Clamp();
}

// A content 1500 high at scale 1 in a view 1000 high gives 500. A shorter content gives 0, so
// Clamp holds it at the top.
float ScrollView::Overflow() const {
  const RectTransform* content = content_.Get();
  const auto* view = gameObject().GetComponent<RectTransform>();
  if (content == nullptr || view == nullptr) return 0;
  return std::max(0.0f, content->Size().y * content->transform().LocalScale().y - view->Size().y);
}

float ScrollView::Offset() const {
  const RectTransform* content = content_.Get();
  const auto* view = gameObject().GetComponent<RectTransform>();
  if (content == nullptr || view == nullptr) return 0;
  PLUMORA_ASSERT(content->transform().Parent() == &view->transform(),
                 "A ScrollView's content must be a child of the view's object.");
  const UIRect viewRect = view->Rect();
  const RectTransform::Resolved placed = content->Resolve(viewRect, {});
  const float contentTop = placed.toCanvas.Apply(placed.rect.max).y;
  return contentTop - viewRect.max.y;
}

void ScrollView::MoveBy(float up) {
  if (RectTransform* content = content_.Get()) content->anchoredPosition.y += up;
}

void ScrollView::Clamp() {
  if (content_.Get() == nullptr) return;
  const float offset = Offset();
  // The qualified name is needed because the member Clamp hides the free function here.
  const float clamped = plumora::Clamp(offset, 0, Overflow());
  if (clamped != offset) {
    MoveBy(clamped - offset);
    velocity_ = 0;
  }
}

float ScrollView::VerticalNormalizedPosition() const {
  const float overflow = Overflow();
  return overflow > 0 ? 1 - Offset() / overflow : 1;
}

// With an overflow of 500, position 0.75 asks for offset 125; subtracting the current offset
// leaves the distance to move.
void ScrollView::SetVerticalNormalizedPosition(float position) {
  MoveBy((1 - plumora::Clamp(position, 0, 1)) * Overflow() - Offset());
  velocity_ = 0;
}

void ScrollView::OnInitializeDrag(const PointerEvent& /*event*/) { velocity_ = 0; }

void ScrollView::OnBeginDrag(const PointerEvent& /*event*/) {
  dragging_ = true;
  dragMoved_ = 0;
}

void ScrollView::OnDrag(const PointerEvent& event) {
  const auto* view = gameObject().GetComponent<RectTransform>();
  Vec2 now;
  Vec2 before;
  if (view == nullptr || !view->ScreenToLocal(event.position, now) || !view->ScreenToLocal(event.position - event.delta, before)) {
    return;
  }
  const float offset = Offset();
  MoveBy(now.y - before.y);
  Clamp();
  // Measured after Clamp, so pulling against an end adds no speed.
  dragMoved_ += Offset() - offset;
}

void ScrollView::OnEndDrag(const PointerEvent& /*event*/) { dragging_ = false; }

void ScrollView::LateUpdate() {
  const float dt = Time::UnscaledDeltaTime();
  // Also keeps the division by dt below valid; dragMoved_ waits for the next frame with time in
  // it.
  if (dt <= 0) return;
  if (dragging_) {
    // The glide speed follows the finger's recent speed, so a flick carries on and a drag
    // that stopped before lifting does not.
    if (inertia) velocity_ = Lerp(velocity_, dragMoved_ / dt, std::min(1.0f, dt * 10));
    dragMoved_ = 0;
  } else if (velocity_ != 0) {
    // The power makes the slowdown independent of frame rate: two steps of dt/2 shrink the speed
    // as much as one of dt.
    velocity_ *= std::pow(decelerationRate, dt);
    if (std::abs(velocity_) < kRestSpeed) velocity_ = 0;
    MoveBy(velocity_ * dt);
  }
  // Runs on idle frames too, which catches a content or view that changed size.
  Clamp();
}

}  // namespace plumora
