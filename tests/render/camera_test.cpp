/*
 * Checks how a camera maps screen pixels to world points and back, and which camera counts as the
 * main one. The fixture builds an engine with one tagged camera, and the tests then change the
 * global screen size, the camera's position or its enabled state. The view's half-height stays 5
 * units, so the expected half-width follows from the screen's width over its height.
 */
#include <gtest/gtest.h>

#include "platform/core/engine.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"

namespace plumora {
namespace {

class CameraTest : public ::testing::Test {
 protected:
  CameraTest() {
    GameObject* object = engine.CreateObject("Main Camera");
    object->SetTag("MainCamera");
    // Off the origin in x and y, so a mapping that forgot the camera's position would fail.
    object->transform().SetPosition({3, 1, -10});
    camera = object->AddComponent<Camera>();
  }
  // The screen size is static and outlives the fixture, so it is put back for the tests that
  // follow.
  ~CameraTest() override { Screen::SetSize(Screen::kReferenceWidth, Screen::kReferenceHeight); }

  Engine engine;
  Camera* camera;
};

TEST_F(CameraTest, ScreenCornersAndCentreMapExactlyToTheView) {
  struct Shape {
    int width, height;
    float halfWidth;  // the half-height stays 5; the width follows the screen
  };
  // The half-width is 5 * width / height: 5 * 1080 / 1920 = 2.8125 in portrait, about 8.89 in
  // landscape. The portrait's lower left corner is thus (3 - 2.8125, 1 - 5) = (0.1875, -4).
  for (const Shape shape : {Shape{1080, 1920, 2.8125f}, Shape{1920, 1080, 5 * 1920.0f / 1080.0f}}) {
    SCOPED_TRACE(testing::Message() << shape.width << " x " << shape.height);
    Screen::SetSize(shape.width, shape.height);
    const float w = static_cast<float>(shape.width), h = static_cast<float>(shape.height);
    struct Case {
      Vec3 screen;
      Vec2 world;
    };
    const Case cases[] = {
        {{0, 0, 0}, {3 - shape.halfWidth, 1 - 5}},
        {{w, 0, 0}, {3 + shape.halfWidth, 1 - 5}},
        {{0, h, 0}, {3 - shape.halfWidth, 1 + 5}},
        {{w, h, 0}, {3 + shape.halfWidth, 1 + 5}},
        {{w / 2, h / 2, 0}, {3, 1}},
    };
    for (const Case& c : cases) {
      const Vec3 world = camera->ScreenToWorldPoint(c.screen);
      EXPECT_EQ(world.x, c.world.x) << "screen x " << c.screen.x;
      EXPECT_EQ(world.y, c.world.y) << "screen y " << c.screen.y;
      EXPECT_EQ(world.z, -10) << "the screen point's z is its distance in front of the camera";
      // The way back is allowed a thousandth of a pixel of rounding, while the way out must match
      // exactly.
      const Vec3 back = camera->WorldToScreenPoint(world);
      EXPECT_NEAR(back.x, c.screen.x, 1e-3f);
      EXPECT_NEAR(back.y, c.screen.y, 1e-3f);
    }
  }
}

TEST_F(CameraTest, ThePortraitReferenceGivesTheBirdsDownPoint) {
  Screen::SetSize(1080, 1920);
  camera->transform().SetPosition({0, 0, -10});
  const Vec3 down = camera->ScreenToWorldPoint({0, 0, 0});
  EXPECT_FLOAT_EQ(down.x, -2.8125f);
  EXPECT_FLOAT_EQ(down.y, -5);
}

// The fixture's camera was created before these two, so it comes first while it is enabled.
TEST_F(CameraTest, MainIsTheFirstEnabledCameraTaggedMainCamera) {
  GameObject* untagged = engine.CreateObject("Side Camera");
  untagged->AddComponent<Camera>();
  GameObject* second = engine.CreateObject("Second Main");
  second->SetTag("MainCamera");
  Camera* secondCamera = second->AddComponent<Camera>();

  EXPECT_EQ(Camera::Main(), camera);
  camera->SetEnabled(false);
  EXPECT_EQ(Camera::Main(), secondCamera) << "a disabled camera is not the main one";
  // Deactivating the object rules out its camera too, though the component itself stays enabled.
  second->SetActive(false);
  EXPECT_EQ(Camera::Main(), nullptr) << "an untagged camera never is";
  camera->SetEnabled(true);
  EXPECT_EQ(Camera::Main(), camera);
}

}  // namespace
}  // namespace plumora
