/*
 * Keeps an on/off state and repaints the icon, greyed graphics and sliders from it through Show. A
 * tap goes through SetIsOn, which tells the listeners, while restoring a setting skips them.
 */
#include "scenes/kit/toggle.h"

#include "common/theme.h"
#include "platform/core/engine.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "platform/ui/ui_objects.h"

namespace plumora::kit {

void Toggle::SetIsOn(bool on) {
  if (on == on_) return;
  SetIsOnWithoutNotify(on);
  onValueChanged.Invoke(on_);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
  on_ = on;
  Show();
}

// The graphic's colour is read before Show can grey it, so it may be added while the toggle is
// off. Set that colour first: later repaints put back the one stored here.
void Toggle::Greys(Graphic& graphic) {
  greyed_.push_back({&graphic, graphic.GetColor()});
  Show();
}

void Toggle::Greys(Slider& slider) {
  sliders_.push_back(&slider);
  if (RectTransform* fill = slider.FillRect()) {
    if (auto* image = fill->gameObject().GetComponent<Image>()) greyed_.push_back({image, image->GetColor()});
  }
  Show();
}

void Toggle::Show() {
  const Color off = GetTheme().controlOff;
  if (Image* i = icon.Get()) {
    i->SetSprite(on_ ? onPicture : offPicture);
    i->SetColor(on_ ? GetTheme().text : off);
  }
  for (const Greyed& g : greyed_) {
    if (Graphic* graphic = g.graphic.Get()) graphic->SetColor(on_ ? g.own : off);
  }
  for (const Ref<Slider>& s : sliders_) {
    if (Slider* slider = s.Get()) slider->SetInteractable(on_);
  }
}

Toggle* AddToggle(Transform& parent, const ToggleDef& def) {
  GameObject* object = CreateUIObject(parent.gameObject().GetEngine(), def.name, parent, def.place);
  auto* icon = object->AddComponent<Image>(ImageDef{.graphic = {.blocksGameInput = true}, .preserveAspect = true});
  auto* button = object->AddComponent<Button>();
  auto* toggle = object->AddComponent<Toggle>();
  toggle->icon = icon;
  toggle->onPicture = def.onIcon;
  toggle->offPicture = def.offIcon;
  // Set before the listener is added, and without notifying, so building reports no change; it
  // also paints the icon when the state equals the default.
  toggle->SetIsOnWithoutNotify(def.on);
  if (def.onChanged) toggle->onValueChanged.AddListener(def.onChanged);
  button->onClick.AddListener([t = Ref<Toggle>(toggle)] {
    if (Toggle* live = t.Get()) live->SetIsOn(!live->IsOn());
  });
  return toggle;
}

}  // namespace plumora::kit
