#include "scenes/kit/screen_keys.h"

#include "platform/ads/ad_service.h"
#include "platform/core/game_object.h"
#include "platform/input/input.h"
#include "platform/native/native_services.h"
#include "platform/ui/button.h"

namespace plumora::kit {

namespace {

void Press(const Ref<Button>& target) {
  Button* button = target.Get();
  if (button != nullptr && button->IsActiveAndEnabled() && button->IsInteractable()) button->onClick.Invoke();
}

}  // namespace

void ScreenKeys::Stack(GameObject* panel, Button* back, Button* confirm) {
  bindings.insert(bindings.begin(), {.when = panel, .back = back, .confirm = confirm});
}

void ScreenKeys::Update() {
  // A view of the game services or a video ad lies over the screen and takes the keys, as
  // a phone's does.
  if (NativeServices::ViewShowing()) return;
  if (const AdService* ads = AdService::Current(); ads != nullptr && ads->IsShowing()) return;
  const bool back = Input::GetKeyDown(Key::Escape) || Input::GetKeyDown(Key::Back);
  const bool confirm = Input::GetKeyDown(Key::Return);
  if (!back && !confirm) return;
  for (const KeyBinding& binding : bindings) {
    const GameObject* when = binding.when.Get();
    if (when != nullptr && !when->ActiveInHierarchy()) continue;
    Press(back ? binding.back : binding.confirm);
    return;
  }
}

}  // namespace plumora::kit
