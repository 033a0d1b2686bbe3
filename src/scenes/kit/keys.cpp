/*
 * Polls the keys on each update and runs the matching callback if one is set.
 */
#include "scenes/kit/keys.h"

#include "platform/input/input.h"

namespace plumora::kit {

void ScreenKeys::Update() {
  if (onBack && (Input::GetKeyDown(Key::Escape) || Input::GetKeyDown(Key::Back))) onBack();
  if (onConfirm && Input::GetKeyDown(Key::Return)) onConfirm();
}

}  // namespace plumora::kit
