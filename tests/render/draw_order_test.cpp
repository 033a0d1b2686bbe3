/*
 * Checks which sprites reach the draw list and in what order, and when an off-screen renderer
 * draws at all. Squares carry a number in their red channel, so the order can be read back from
 * the vertices of the renderer's last draw list. DrawFrame therefore has to run after a scene
 * change and before Drawn, or the list still describes the earlier scene.
 */
#include <vector>

#include "platform/render/sprite_renderer.h"
#include "render_fixture.h"

namespace plumora::test {
namespace {

class DrawOrderTest : public RenderTest {
 protected:
  // A one-unit square whose red channel names it, at the origin.
  SpriteRenderer* Square(int name, int sortingLayer, int orderInLayer, float z) {
    GameObject* object = engine.CreateObject("Square");
    object->transform().SetPosition({0, 0, z});
    // Dividing by 255 makes the 8-bit red channel come back as the name itself, so names must lie
    // in 0..255 and differ within a test.
    return object->AddComponent<SpriteRenderer>(
        SpriteRendererDef{.sprite = WhiteSquare(),
                          .color = {static_cast<float>(name) / 255.0f, 0, 0, 1},
                          .renderer = {.sortingLayer = sortingLayer, .orderInLayer = orderInLayer}});
  }

  // The names of the world items in drawing order.
  std::vector<int> Drawn() const {
    std::vector<int> names;
    const DrawList& list = renderer->LastDrawList();
    for (const DrawItem& item : list.WorldItems()) names.push_back(list.Vertices()[item.firstVertex].r);
    return names;
  }
};

TEST_F(DrawOrderTest, SortingLayerThenOrderInLayerThenFarthestZFirst) {
  // Added in an order that matches none of the keys.
  Square(1, 1, 0, 0);
  Square(2, 0, 5, 0);
  Square(3, 0, 5, 2);
  Square(4, 0, -3, -1);
  Square(5, -1, 9, 0);
  Square(6, 0, 5, 2);  // ties with 3: the one enabled first draws first
  DrawFrame();
  // Layer -1 puts 5 first despite its order of 9. In layer 0, order -3 puts 4 ahead, then z 2 is
  // farther from the camera at z -10 than z 0, so 3 and 6 precede 2.
  EXPECT_EQ(Drawn(), (std::vector<int>{5, 4, 3, 6, 2, 1}));
  EXPECT_TRUE(PixelIs(PixelAt(45, 80), 1, 0, 0)) << "the top of the order covers the rest";
}

TEST_F(DrawOrderTest, OnlyEnabledRenderersOfActiveObjectsDraw) {
  SpriteRenderer* shown = Square(1, 0, 0, 0);
  SpriteRenderer* disabled = Square(2, 0, 1, 0);
  SpriteRenderer* inactive = Square(3, 0, 2, 0);
  disabled->SetEnabled(false);
  inactive->gameObject().SetActive(false);
  DrawFrame();
  EXPECT_EQ(Drawn(), (std::vector<int>{1}));

  // Square 3 stays inactive, so after this swap 2 is the one left to draw.
  disabled->SetEnabled(true);
  shown->gameObject().SetActive(false);
  DrawFrame();
  EXPECT_EQ(Drawn(), (std::vector<int>{2}));
}

TEST_F(DrawOrderTest, OffScreenFramesAreDrawnOnlyWhenAPictureIsWanted) {
  Square(1, 0, 0, 0);
  engine.RunFrames(5, 1.0 / 60.0);
  EXPECT_EQ(renderer->DrawnFrames(), 0) << "a headless frame without a picture draws nothing";
  EXPECT_EQ(renderer->Picture(), nullptr);

  // The request names a frame two ahead: the first Frame call passes undrawn and the second
  // reaches the count.
  renderer->RequestPictureAtFrame(engine.GetClock().FrameCount() + 2);
  engine.Frame(1.0 / 60.0);
  EXPECT_EQ(renderer->DrawnFrames(), 0);
  engine.Frame(1.0 / 60.0);
  EXPECT_EQ(renderer->DrawnFrames(), 1) << "the asked-for frame is drawn";
  ASSERT_NE(renderer->Picture(), nullptr);
  EXPECT_EQ(renderer->Picture()->w, 90);
  EXPECT_EQ(renderer->Picture()->h, 160);
  // One request yields one picture, so a further frame leaves the count at 1.
  engine.Frame(1.0 / 60.0);
  EXPECT_EQ(renderer->DrawnFrames(), 1);
}

}  // namespace
}  // namespace plumora::test
