#pragma once
#include "platform/ui/rect_transform.h"
#include "platform/ui/selectable.h"
#include "platform/ui/ui_event.h"

namespace plumora {

/// Which way a slider's value grows.
enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

/// A slider's range, value and parts.
struct SliderDef {
  SelectableDef selectable{};
  float minValue = 0;
  float maxValue = 1;
  float value = 0;
  /// Values snap to whole numbers.
  bool wholeNumbers = false;
  SliderDirection direction = SliderDirection::LeftToRight;
  /// Stretched from the track's start to the value (its anchors are set by the slider).
  Ref<RectTransform> fillRect{};
  /// Placed at the value along the track (its anchors are set by the slider).
  Ref<RectTransform> handleRect{};
};

/// A value between a minimum and a maximum, shown by a fill and a handle and set by
/// pressing and dragging along its track (the handle's parent, else the fill's parent,
/// else the slider itself). Not interactable, it is a bar the game fills (a countdown).
class Slider : public Selectable {
 public:
  explicit Slider(const SliderDef& def = {});

  float Value() const { return value_; }
  /// Sets the value (clamped to the range, snapped when whole numbers are on) and calls
  /// the listeners when it changed.
  void SetValue(float value);
  /// Sets the value without calling the listeners (the game restoring a stored volume).
  void SetValueWithoutNotify(float value);
  /// The value as a fraction of the range, 0 at the minimum.
  float NormalizedValue() const;
  void SetNormalizedValue(float t);

  float MinValue() const { return minValue_; }
  float MaxValue() const { return maxValue_; }
  /// A new range keeps the value inside it, calling the listeners if it moved.
  void SetRange(float minValue, float maxValue);
  bool WholeNumbers() const { return wholeNumbers_; }
  void SetWholeNumbers(bool wholeNumbers);

  /// The fill's rectangle, or nullptr.
  RectTransform* FillRect() const { return fillRect_.Get(); }

  /// Called with the new value each time it changes.
  UIEvent<float> onValueChanged;

  /// The screen pixel on the middle line of the track where a finger sets the normalized
  /// value `t` (0 at the minimum's end, 1 at the maximum's).
  Vec2 ScreenPointAt(float t) const;

  void OnPointerDown(const PointerEvent& event) override;
  bool HandlesDrag() const override { return IsInteractable(); }
  void OnDrag(const PointerEvent& event) override;

 protected:
  void OnCreate() override;

 private:
  float Constrain(float value) const;
  void Set(float value, bool notify);
  void UpdateVisuals();
  RectTransform* Track() const;
  bool Horizontal() const;
  bool Reversed() const;
  void SetFromPointer(Vec2 screen);

  float minValue_;
  float maxValue_;
  float value_ = 0;
  bool wholeNumbers_;
  SliderDirection direction_;
  Ref<RectTransform> fillRect_;
  Ref<RectTransform> handleRect_;
  Vec2 grabOffset_{};  // screen pixels from the handle's centre to where it was pressed
};

}  // namespace plumora
