#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/render/sprite_renderer.h"
#include "platform/render/texture_cache.h"
#include "render_fixture.h"

namespace plumora::test {
namespace {

const Sprite* Square(const std::string& name) {
  return Sprite::FromSvg("test/warm/" + name,
                         R"(<svg xmlns="http://www.w3.org/2000/svg" width="16" height="16">)"
                         R"(<rect x="0" y="0" width="16" height="16" fill="#ffffff"/></svg>)",
                         {.pixelsPerUnit = 16});
}

class WarmUp : public RenderTest {
 protected:
  WarmUp() : RenderTest(200, 200) {}

  /// Runs one frame that is not drawn, as a headless menu frame is.
  void Frame() { engine.Frame(1.0 / 60.0); }
  int Rasters() const { return renderer->Textures().SpriteRasterCount(); }
};

// The list waits out the frame it is given in (the giving screen's first), then goes a
// slice a frame: each picture once, a repeated one or one held already not again.
TEST_F(WarmUp, RasterisesEachPictureOnceFromTheNextFrameOn) {
  const Sprite* a = Square("a");
  const Sprite* b = Square("b");
  renderer->WarmUp({{.sprite = a, .rasterSize = {15, 15}}, {.sprite = a, .rasterSize = {15, 15}},
                    {.sprite = b, .rasterSize = {30, 20}}, {.sprite = nullptr}});
  Frame();
  EXPECT_EQ(Rasters(), 0) << "nothing in the frame the list came in";
  for (int frame = 0; frame < 4 && renderer->WarmUpLeft() > 0; ++frame) Frame();
  EXPECT_EQ(renderer->WarmUpLeft(), 0u);
  EXPECT_EQ(Rasters(), 2);

  renderer->WarmUp({{.sprite = b, .rasterSize = {30.5f, 20.9f}}});  // the same exact raster
  Frame();
  Frame();
  EXPECT_EQ(Rasters(), 2);
}

// A warmed picture is what the first drawn frame of a sprite at that size draws from.
TEST_F(WarmUp, TheFirstDrawOfAWarmedPictureRasterisesNothing) {
  const Sprite* sprite = Square("drawn");
  renderer->WarmUp({{.sprite = sprite, .rasterSize = {30, 30}}});  // 20 pixels a unit
  Frame();
  Frame();
  ASSERT_EQ(Rasters(), 1);
  GameObject* o = engine.CreateObject("sprite");
  o->transform().SetLocalScale({1.5f, 1.5f, 1});
  o->AddComponent<SpriteRenderer>(SpriteRendererDef{.sprite = sprite});
  DrawFrame();
  EXPECT_EQ(Rasters(), 1);
  EXPECT_TRUE(PixelIs(PixelAt(100 + 14, 100), 255, 255, 255, 0)) << "and it is drawn";
}

}  // namespace
}  // namespace plumora::test
