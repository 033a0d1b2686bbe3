#pragma once
#include "platform/core/behaviour.h"
#include "platform/core/handle.h"
#include "platform/ui/graphic.h"
#include "platform/ui/pointer.h"

namespace plumora {

/// The tints a control puts on its target graphic.
struct SelectableColors {
  Color normal{1, 1, 1, 1};
  /// While a touch holds the control and is over it.
  Color pressed{0.78f, 0.78f, 0.78f, 1};
  /// The greyed look of a control that is off (not interactable).
  Color disabled{0.5f, 0.5f, 0.5f, 1};
};

/// What every control is built from.
struct SelectableDef {
  bool interactable = true;
  SelectableColors colors{};
  /// The graphic that shows the control's state; empty = the graphic on the control's own
  /// object when the control is created (so add the image before the control).
  Ref<Graphic> targetGraphic{};
};

/// A control that touches can press (buttons, sliders, text fields): it can be switched
/// off, which greys its target graphic and makes it ignore touches (they still stop at
/// it, so nothing behind it is pressed by mistake).
class Selectable : public Behaviour, public PointerHandler {
 public:
  explicit Selectable(const SelectableDef& def);

  bool IsInteractable() const { return interactable_; }
  /// Switches the control on or off; off shows the disabled tint and ends a press.
  void SetInteractable(bool interactable);
  /// A touch holds the control and is over it.
  bool IsPressed() const { return pressed_ && inside_; }

  Graphic* TargetGraphic() const { return targetGraphic_.Get(); }
  void SetTargetGraphic(Graphic* graphic);
  /// The tints; call RefreshTint after changing them.
  SelectableColors colors;
  /// Puts the tint of the current state on the target graphic.
  void RefreshTint();

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerMove(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;

 protected:
  void OnCreate() override;
  void OnDisable() override;

 private:
  Ref<Graphic> targetGraphic_;
  bool interactable_;
  bool pressed_ = false;
  bool inside_ = false;
};

}  // namespace plumora
