#pragma once
#include "platform/core/behaviour.h"
#include "platform/ui/pointer.h"
#include "platform/ui/rect_transform.h"

namespace plumora {

/// A vertical scrolling list's content and feel.
struct ScrollViewDef {
  /// The list itself, a child of the view; usually anchored to the view's top edge
  /// (anchors (0, 1)-(1, 1), pivot (0.5, 1)) with its height the list's height.
  Ref<RectTransform> content{};
  /// The list glides on after a flick, slowing down.
  bool inertia = true;
  /// The share of the glide speed left after one second.
  float decelerationRate = 0.135f;
};

/// A vertical scrolling list: a drag moves the content up and down inside the view (the
/// object's own rectangle, which a RectMask on the same object clips to), never past its
/// ends: the content's top stays at the view's top when it is shorter than the view, and
/// otherwise neither of its edges comes inside the view. Buttons inside the list still
/// click on a tap; a drag that starts on them scrolls instead. Runs on real time, so lists
/// in a paused game still scroll.
class ScrollView : public Behaviour, public PointerHandler {
 public:
  explicit ScrollView(const ScrollViewDef& def = {});

  RectTransform* Content() const { return content_.Get(); }
  void SetContent(RectTransform* content);
  /// Sets the content's height in canvas units (the list grew or shrank) and keeps the
  /// position inside the ends.
  void SetContentHeight(float height);
  /// 1 with the top of the list showing, 0 with its bottom showing; 1 while the list fits.
  float VerticalNormalizedPosition() const;
  void SetVerticalNormalizedPosition(float position);
  /// Glide speed in canvas units per second, upward positive.
  float Velocity() const { return velocity_; }
  void StopMovement() { velocity_ = 0; }

  bool inertia;
  float decelerationRate;

  bool HandlesDrag() const override { return content_.Get() != nullptr; }
  void OnInitializeDrag(const PointerEvent& event) override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

 protected:
  void LateUpdate() override;

 private:
  // How far the content may move down (its overflow) and where it is now, in canvas units
  // measured downward from the position where its top meets the view's top.
  float Overflow() const;
  float Offset() const;
  void MoveBy(float up);
  void Clamp();

  Ref<RectTransform> content_;
  float velocity_ = 0;
  bool dragging_ = false;
  float dragMoved_ = 0;  // canvas units moved by the drag during this frame
};

}  // namespace plumora
