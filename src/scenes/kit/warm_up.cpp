/*
 * Warms the pictures of a likely next screen through the renderer, once, from the second `Update`
 * on.
 */
#include "scenes/kit/warm_up.h"

#include <utility>

#include "platform/core/engine.h"
#include "platform/ui/canvas.h"

namespace plumora::kit {

void WarmUpAhead::Update() {
  // `exchange` returns the old value, so the first call only clears `first_`.
  if (std::exchange(first_, false) || handed_) return;
  handed_ = true;
  Renderer* renderer = Renderer::Active();
  const Canvas* canvas = gameObject().GetComponent<Canvas>();
  if (renderer != nullptr && canvas != nullptr && list) renderer->WarmUp(list(canvas->ScaleFactor()));
}

void AddWarmUp(Transform& canvas, WarmUpList list) {
  canvas.gameObject().AddComponent<WarmUpAhead>()->list = std::move(list);
}

}  // namespace plumora::kit
