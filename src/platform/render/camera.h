#pragma once
#include <memory>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/render/post_processing.h"

namespace plumora {

/// What a camera is made of.
struct CameraDef {
  /// Half the view's height in world units; the width follows the screen's shape.
  float orthographicSize = 5;
  Color backgroundColor = Color::Hex(0x12143A);
  /// Effects drawn over what this camera sees (nullptr: none).
  std::shared_ptr<PostProcessingProfile> postProcessing{};
};

/// The frame of one screen through a camera, for turning world points into pixels.
struct CameraView {
  Vec2 centre{};
  /// Screen pixels per world unit.
  float pixelsPerUnit = 1;
  int width = 1;
  int height = 1;

  /// A world point in screen pixels (bottom-left origin).
  Vec2 ToScreen(Vec2 world) const {
    return {(world.x - centre.x) * pixelsPerUnit + 0.5f * static_cast<float>(width),
            (world.y - centre.y) * pixelsPerUnit + 0.5f * static_cast<float>(height)};
  }
};

/// An orthographic camera looking along +z at the x-y plane, centred on its object's
/// position. It keeps its half-height (`orthographicSize`) on every screen, so a wider
/// screen sees more of the world to the sides and a narrower one less. The camera's
/// rotation is not used: the game's cameras only move.
class Camera : public Component {
 public:
  explicit Camera(const CameraDef& def = {});

  float orthographicSize;
  Color backgroundColor;
  std::shared_ptr<PostProcessingProfile> postProcessing;

  /// The first enabled camera, of an active object tagged "MainCamera", in the order they
  /// were enabled; nullptr when there is none.
  static Camera* Main();

  /// A screen point (pixels from the bottom-left; z = distance in front of the camera) to
  /// world space. The corners of the screen map exactly to the corners of the view.
  Vec3 ScreenToWorldPoint(Vec3 screen) const;
  /// A world point to screen pixels from the bottom-left; z = its distance in front.
  Vec3 WorldToScreenPoint(Vec3 world) const;
  /// Half the view's width in world units on the current screen.
  float HalfWidth() const;
  /// The view on a `width` x `height` pixel screen (the current screen by default).
  CameraView View() const;
  CameraView View(int width, int height) const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace plumora
