/*
 * Keeps the press state of a control and shows it as a tint on the target graphic. Pointer events
 * and SetInteractable change the flags, then RefreshTint picks the colour, with disabled winning
 * over pressed.
 */
#include "platform/ui/selectable.h"

#include "platform/core/game_object.h"

namespace plumora {

Selectable::Selectable(const SelectableDef& def)
    : colors(def.colors), targetGraphic_(def.targetGraphic), interactable_(def.interactable) {}

void Selectable::OnCreate() {
  if (!targetGraphic_) targetGraphic_ = gameObject().GetComponent<Graphic>();
  RefreshTint();
}

// Ends the press, so a control disabled under a finger does not come back looking pressed.
void Selectable::OnDisable() {
  pressed_ = false;
  RefreshTint();
}

void Selectable::SetInteractable(bool interactable) {
  interactable_ = interactable;
  if (!interactable) pressed_ = false;
  RefreshTint();
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
  if (Graphic* old = targetGraphic_.Get()) old->SetTint({});
  targetGraphic_ = graphic;
  RefreshTint();
}

void Selectable::RefreshTint() {
  Graphic* graphic = targetGraphic_.Get();
  if (graphic == nullptr) return;
  graphic->SetTint(!interactable_ ? colors.disabled : IsPressed() ? colors.pressed : colors.normal);
}

void Selectable::OnPointerDown(const PointerEvent& /*event*/) {
  if (!interactable_) return;
  pressed_ = true;
  inside_ = true;
  RefreshTint();
}

// Only crossing the control's edge changes the tint. pressed_ survives leaving, so sliding back
// shows the pressed look again.
void Selectable::OnPointerMove(const PointerEvent& event) {
  if (inside_ == event.overPressTarget) return;
  inside_ = event.overPressTarget;
  RefreshTint();
}

void Selectable::OnPointerUp(const PointerEvent& /*event*/) {
  pressed_ = false;
  RefreshTint();
}

}  // namespace plumora
