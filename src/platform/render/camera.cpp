/*
 * Keeps a list of enabled cameras and converts between world units and screen pixels. The
 * conversions read the object's position, orthographicSize and the current screen size on each
 * call, so nothing needs refreshing after a move or resize.
 */
#include "platform/render/camera.h"

#include <algorithm>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/render/screen.h"

namespace plumora {

namespace {
// The list holds plain pointers and owns no camera; OnDisable has to erase what OnEnable added, or
// Main would read a stale entry.
std::vector<Camera*>& Enabled() {
  static std::vector<Camera*> cameras;
  return cameras;
}
}  // namespace

Camera::Camera(const CameraDef& def)
    : orthographicSize(def.orthographicSize),
      backgroundColor(def.backgroundColor),
      postProcessing(def.postProcessing) {}

void Camera::OnEnable() { Enabled().push_back(this); }

void Camera::OnDisable() { std::erase(Enabled(), this); }

Camera* Camera::Main() {
  for (Camera* camera : Enabled()) {
    if (camera->gameObject().CompareTag("MainCamera")) return camera;
  }
  return nullptr;
}

float Camera::HalfWidth() const {
  // On a 1920 x 1080 screen a half-height of 5 gives about 8.89.
  return orthographicSize * static_cast<float>(Screen::Width()) / static_cast<float>(Screen::Height());
}

CameraView Camera::View() const { return View(Screen::Width(), Screen::Height()); }

CameraView Camera::View(int width, int height) const {
  const Vec3 p = transform().Position();
  // The full height spans twice orthographicSize: 1080 pixels at size 5 make 108 pixels per unit.
  return CameraView{{p.x, p.y}, static_cast<float>(height) / (2 * orthographicSize), width, height};
}

// Both conversions go through the screen's fraction (0 at one edge, 1 at the other), so
// the corners land exactly on the view's edges rather than within rounding of them.
Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
  const Vec3 p = transform().Position();
  const float fx = screen.x / static_cast<float>(Screen::Width());
  const float fy = screen.y / static_cast<float>(Screen::Height());
  // Fractions 0, 0.5 and 1 become -1, 0 and 1 half-extents from the camera's centre.
  return {p.x + (2 * fx - 1) * HalfWidth(), p.y + (2 * fy - 1) * orthographicSize, p.z + screen.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
  const Vec3 p = transform().Position();
  const float fx = ((world.x - p.x) / HalfWidth() + 1) * 0.5f;
  const float fy = ((world.y - p.y) / orthographicSize + 1) * 0.5f;
  return {fx * static_cast<float>(Screen::Width()), fy * static_cast<float>(Screen::Height()), world.z - p.z};
}

}  // namespace plumora
