/*
 * Keeps the object 4 units left of the view's edge, using an edge offset measured once in Start.
 */
#include "course/follow_camera_debug.h"

#include "platform/core/transform.h"
#include "platform/render/camera.h"

namespace plumora {

void FollowCameraDebug::Start() {
  if (const Camera* camera = Camera::Main()) downPoint_ = camera->ScreenToWorldPoint({0, 0, 0});
  // Equals the view's half-width if the camera starts at x = 0: an edge at -3 gives 3.
  xOffset_ = -downPoint_.x;
}

void FollowCameraDebug::Update() {
  const Camera* camera = Camera::Main();
  if (camera == nullptr) return;
  Vec3 at = transform().Position();
  at.x = camera->transform().Position().x - xOffset_ - 4;
  transform().SetPosition(at);
}

}  // namespace plumora
