/*
 * Moves its object each frame in x and y to a widget's screen centre.
 */
#include "scenes/kit/widget_follower.h"

#include "platform/core/game_object.h"
#include "platform/render/camera.h"
#include "platform/ui/rect_transform.h"

namespace plumora::kit {

void WidgetFollower::LateUpdate() {
  const RectTransform* rect = widget.Get();
  const Camera* camera = Camera::Main();
  if (rect == nullptr || camera == nullptr) return;
  const Vec2 centre = rect->ScreenRect().Center();
  // The depth is the negated camera z: 10 for a camera at z = -10.
  const Vec3 world = camera->ScreenToWorldPoint({centre.x, centre.y, -camera->transform().Position().z});
  transform().SetPosition({world.x, world.y, transform().Position().z});
}

}  // namespace plumora::kit
