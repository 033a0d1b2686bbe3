#include "scenes/kit/spinner.h"

#include "platform/core/game_object.h"
#include "platform/time/clock.h"
#include "scenes/kit/widgets.h"

namespace plumora::kit {

void Spinner::Update() {
  // Canvas angles turn anticlockwise; the picture's bright dot leads clockwise.
  transform().Rotate(-360.0f * Time::UnscaledDeltaTime() / turnSeconds);
}

GameObject* AddSpinner(Transform& parent, std::string name, const RectTransformDef& place, Color color) {
  GameObject& spinner = AddImage(parent, std::move(name), place, "art/ui/spinner.svg", color)->gameObject();
  spinner.AddComponent<Spinner>();
  spinner.SetActive(false);
  return &spinner;
}

}  // namespace plumora::kit
