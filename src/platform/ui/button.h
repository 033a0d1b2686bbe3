#pragma once
#include "platform/ui/selectable.h"
#include "platform/ui/ui_event.h"

namespace plumora {

/// A control that calls its listeners when a touch begins and ends over it while it is
/// interactable. A touch that slides off before lifting, or that becomes a drag of a list
/// around it, does not click.
class Button : public Selectable {
 public:
  explicit Button(const SelectableDef& def = {}) : Selectable(def) {}

  /// Called on each click, in the order the listeners were added.
  UIEvent<> onClick;

  void OnPointerClick(const PointerEvent& event) override;
};

}  // namespace plumora
