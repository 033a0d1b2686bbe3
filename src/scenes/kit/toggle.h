#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/handle.h"
#include "platform/ui/ui_event.h"
#include "scenes/kit/layout.h"

namespace plumora {

class Graphic;
class Image;
class Slider;

namespace kit {

/// An on/off control drawn as its icon (music, sound, vibration): a tap flips it. Off
/// shows the greyed look: the off icon, and the theme's off colour on every graphic it
/// greys (its label) and on the fill of every slider it greys (its volume), which then
/// takes no touches.
class Toggle : public Behaviour {
 public:
  /// The icon and its two pictures (set by AddToggle).
  Ref<Image> icon;
  std::string onPicture;
  std::string offPicture;

  bool IsOn() const { return on_; }
  /// Sets the state, calling the listeners when it changed.
  void SetIsOn(bool on);
  /// Sets the state without calling the listeners (the game restoring a stored setting).
  void SetIsOnWithoutNotify(bool on);
  /// Greys `graphic` while off; it keeps its own colour while on.
  void Greys(Graphic& graphic);
  void Greys(Slider& slider);

  /// Called with the new state each time it changes.
  UIEvent<bool> onValueChanged;

 private:
  struct Greyed {
    Ref<Graphic> graphic;
    Color own;
  };
  void Show();

  bool on_ = true;
  std::vector<Greyed> greyed_;
  std::vector<Ref<Slider>> sliders_;
};

/// An icon that toggles.
struct ToggleDef {
  std::string name;
  RectTransformDef place{};
  std::string_view onIcon;
  std::string_view offIcon;
  bool on = true;
  std::function<void(bool)> onChanged;
};
Toggle* AddToggle(Transform& parent, const ToggleDef& def);

}  // namespace kit
}  // namespace plumora
