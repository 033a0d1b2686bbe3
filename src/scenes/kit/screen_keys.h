#pragma once
// The keyboard of a desktop player on a screen: Escape (or a phone's Back) goes back, Enter
// confirms. What they press is the screen's own buttons, so a key does exactly what a tap
// on that button does.
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/handle.h"

namespace plumora {

class Button;
class GameObject;

namespace kit {

/// The buttons the keys press while `when` is shown.
struct KeyBinding {
  /// The panel (or any object) whose being shown selects this binding; empty: always.
  Ref<GameObject> when;
  /// Pressed by Escape and Back.
  Ref<Button> back;
  /// Pressed by Enter.
  Ref<Button> confirm;
};

/// Presses a binding's button for Escape, Back and Enter: the binding of the first shown
/// panel in `bindings` (list the topmost panels first, the screen itself last). A button
/// that is hidden or off is not pressed, and the key goes no further. While a view of the
/// game services or a video ad covers the screen, the keys are its own.
class ScreenKeys : public Behaviour {
 public:
  std::vector<KeyBinding> bindings;

  /// Binds `back` and `confirm` while `panel` is shown, over the bindings before it: the
  /// panel built last lies on top.
  void Stack(GameObject* panel, Button* back, Button* confirm);

 protected:
  void Update() override;
};

}  // namespace kit
}  // namespace plumora
