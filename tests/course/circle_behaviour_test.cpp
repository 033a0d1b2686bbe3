#include <gtest/gtest.h>

#include <cmath>

#include "course/circle_behaviour.h"
#include "platform/core/engine.h"

namespace plumora::test {
namespace {

TEST(CircleBehaviour, OrbitsItsParentWithARadiusThatBreathesBetweenItsBounds) {
  Engine engine;
  GameObject* centre = engine.CreateObject("Centre");
  centre->transform().SetPosition({1, 2, 0});
  GameObject* spark = engine.CreateObject("Spark", &centre->transform());
  auto* orbit = spark->AddComponent<CircleBehaviour>();
  orbit->radius = 1;
  orbit->speed = 90;
  orbit->stepRadius = 1;
  orbit->minRadius = 0.9f;
  orbit->maxRadius = 1.1f;
  orbit->xRadiusOffset = 0.5f;
  engine.Frame(0.05);  // radius 1.05, at angle 0; then the angle moves on
  EXPECT_NEAR(spark->transform().Position().x, 1 + 1.55f, 1e-4f);
  EXPECT_NEAR(spark->transform().Position().y, 2, 1e-4f);
  float smallest = 10;
  float largest = 0;
  for (int frame = 0; frame < 40; ++frame) {
    engine.Frame(0.05);
    smallest = std::min(smallest, orbit->radius);
    largest = std::max(largest, orbit->radius);
  }
  EXPECT_FLOAT_EQ(smallest, 0.9f);
  EXPECT_FLOAT_EQ(largest, 1.1f);
  // 41 frames of 0.05 s at 90 degrees a second: the angle the last frame used is 180.
  const Vec3 at = spark->transform().Position();
  EXPECT_NEAR(at.y, 2, 1e-3f);
  EXPECT_LT(at.x, 1);
}

}  // namespace
}  // namespace plumora::test
