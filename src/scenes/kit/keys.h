#pragma once
// The keys of a desktop player on a screen of menus: Escape (or a phone's back key) goes
// back, Enter confirms. Keys typed into a focused text field never get here.
#include <functional>

#include "platform/core/behaviour.h"

namespace plumora::kit {

/// Calls the screen's back and confirm operations on their keys.
class ScreenKeys : public Behaviour {
 public:
  /// Escape or back: closes the open panel, else leaves the screen.
  std::function<void()> onBack;
  /// Enter: presses the confirm button of the open panel, or the screen's only one.
  std::function<void()> onConfirm;

 protected:
  void Update() override;
};

}  // namespace plumora::kit
