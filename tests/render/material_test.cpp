/*
 * Checks through pixel colours how a material's tint and blend mode act on a sprite, and that the
 * glow around an additive square grows with the bloom intensity of the camera's profile. The tests
 * place squares, draw a frame and read the kept picture. Materials and the profile are shared
 * objects, so a change made between two frames shows in the second without touching the renderers.
 */
#include "platform/render/material.h"
#include "platform/render/sprite_renderer.h"
#include "render_fixture.h"

namespace plumora::test {
namespace {

// Inheriting the base constructor lets a derived fixture pass its own picture size, as BloomTest
// does.
class MaterialTest : public RenderTest {
 protected:
  using RenderTest::RenderTest;
  SpriteRenderer* Square(Vec3 position, Color color, std::shared_ptr<Material> material) {
    GameObject* object = engine.CreateObject("Square");
    object->transform().SetPosition(position);
    return object->AddComponent<SpriteRenderer>(
        SpriteRendererDef{.sprite = WhiteSquare(), .color = color, .renderer = {.material = std::move(material)}});
  }
};

TEST_F(MaterialTest, TheMaterialColourMultipliesTheSpriteColour) {
  auto material = Material::Create({.name = "Half red", .color = {0.5f, 1, 1, 1}});
  Square({0, 0, 0}, {1, 0.6f, 0.2f, 1}, material);
  DrawFrame();
  // Channels multiply: 0.5 x 1 x 255 rounds to 128, 0.6 x 255 is 153 and 0.2 x 255 is 51.
  EXPECT_TRUE(PixelIs(PixelAt(45, 80), 128, 153, 51));
  EXPECT_TRUE(PixelIs(PixelAt(2, 2), 0, 0, 0)) << "outside the square: the background";

  // Shared: changing the material changes every renderer that uses it.
  material->color = {1, 0, 1, 1};
  DrawFrame();
  EXPECT_TRUE(PixelIs(PixelAt(45, 80), 255, 0, 51));
}

TEST_F(MaterialTest, AdditiveMaterialsAddTheirLight) {
  Square({0, 0, 0}, {0.4f, 0, 0, 1}, nullptr);
  auto add = Material::Create({.name = "Glow", .color = {1, 1, 1, 1}, .blend = BlendMode::Additive});
  Square({0, 0, -1}, {0.2f, 0.5f, 0, 1}, add);
  DrawFrame();
  // The channels add up: red is 0.4 + 0.2 = 0.6, or 153, and green is 0 + 0.5, or 128.
  EXPECT_TRUE(PixelIs(PixelAt(45, 80), 153, 128, 0));
}

// A screen large enough for the bloom picture (an eighth of each side) to see the square.
class BloomTest : public MaterialTest {
 protected:
  BloomTest() : MaterialTest(360, 640) {}
};

TEST_F(BloomTest, BloomGrowsWithTheProfilesIntensity) {
  auto profile = PostProcessingProfile::Create();
  camera->GetComponent<Camera>()->postProcessing = profile;
  auto glow = Material::Create({.name = "Glow", .blend = BlendMode::Additive});
  Square({0, 0, 0}, {0.5f, 0.5f, 0.5f, 1}, glow);
  // Twelve pixels above the square (64 pixels a side), where only the glow reaches.
  auto halo = [&] { return static_cast<int>(PixelAt(180, 320 + 32 + 12).r); };
  // The scene stays the same for all three frames, so a difference in the halo comes from the
  // intensity. Each reading must be taken before the next DrawFrame replaces the picture.
  profile->bloomIntensity = 0;
  DrawFrame();
  const int none = halo();
  profile->bloomIntensity = 1;
  DrawFrame();
  const int normal = halo();
  profile->bloomIntensity = 5;
  DrawFrame();
  const int slowMotion = halo();
  EXPECT_EQ(none, 0);
  EXPECT_GT(normal, none);
  EXPECT_GT(slowMotion, normal);
}

}  // namespace
}  // namespace plumora::test
