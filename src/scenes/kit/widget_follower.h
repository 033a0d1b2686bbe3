#pragma once
#include "platform/core/behaviour.h"
#include "platform/core/handle.h"

namespace plumora {

class RectTransform;

namespace kit {

/// Keeps its world object under the centre of a widget as the screen shows it, so a
/// world effect (a burst of sparks) plays over an interface element: widgets draw no
/// particles of their own.
class WidgetFollower : public Behaviour {
 public:
  Ref<RectTransform> widget;

 protected:
  void LateUpdate() override;
};

}  // namespace kit
}  // namespace plumora
