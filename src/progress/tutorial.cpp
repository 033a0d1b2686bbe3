/*
 * Keeps one registered instance, a later duplicate destroying itself, and switches on a ring's up
 * arrows, with its down arrows on request.
 */
#include "progress/tutorial.h"

#include "common/scene_refs.h"
#include "course/ring.h"
#include "platform/core/engine.h"

namespace plumora {

void Tutorial::Start() {
  if (Tutorial* registered = instance.Get(); registered != nullptr && registered != this) {
    gameObject().GetEngine().Destroy(this);
    return;
  }
  instance = this;
}

void Tutorial::DisplayLineRing(Ring& r, bool both) {
  SetActive(r.upArrows, true);
  if (both) SetActive(r.downArrows, true);
}

}  // namespace plumora
