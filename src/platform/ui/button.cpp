/*
 * Passes a click on to the listeners only while the button is both interactable and active.
 */
#include "platform/ui/button.h"

namespace plumora {

void Button::OnPointerClick(const PointerEvent& /*event*/) {
  if (IsInteractable() && IsActiveAndEnabled()) onClick.Invoke();
}

}  // namespace plumora
