/*
 * Gives drawn widgets their shared settings and their way to the RectTransform on the same object.
 */
#include "platform/ui/graphic.h"

#include "platform/core/game_object.h"
#include "platform/log/assert.h"
#include "platform/ui/rect_transform.h"

namespace plumora {

Graphic::Graphic(const GraphicDef& def)
    : raycastTarget(def.raycastTarget), blocksGameInput(def.blocksGameInput), color_(def.color) {}

void Graphic::OnCreate() {
  PLUMORA_ASSERT(gameObject().GetComponent<RectTransform>() != nullptr,
                 "A UI widget needs a RectTransform on its object: add the RectTransform first.");
}

// Looked up at each call; the dereference relies on the RectTransform that OnCreate asserts.
RectTransform& Graphic::rectTransform() const { return *gameObject().GetComponent<RectTransform>(); }

}  // namespace plumora
