/*
 * Checks how a trail gains points as its object moves, loses them by age and by the pool limit,
 * and that trails and lines cover the pixels along their path. Trail creates the moving object and
 * MoveFrames drives it, so Trail has to be called first.
 */
#include "platform/render/line_renderer.h"
#include "platform/render/trail_renderer.h"
#include "render_fixture.h"

namespace plumora::test {
namespace {

constexpr double kFrame = 1.0 / 50.0;

class TrailTest : public RenderTest {
 protected:
  TrailRenderer* Trail(const TrailRendererDef& def) {
    mover = engine.CreateObject("Mover");
    return mover->AddComponent<TrailRenderer>(def);
  }
  void MoveFrames(int frames, float step) {
    for (int i = 0; i < frames; ++i) {
      // The object moves before the frame runs, so the trail sees the new position in that same
      // frame.
      mover->transform().Translate({step, 0, 0});
      engine.Frame(kFrame);
    }
  }
  GameObject* mover = nullptr;
};

TEST_F(TrailTest, PointsFollowTheObjectAndFadeAfterTheirTime) {
  TrailRenderer* trail = Trail({.time = 0.2f, .minVertexDistance = 0.1f, .maxPoints = 64});
  MoveFrames(5, 0.2f);
  EXPECT_EQ(trail->PointCount(), 5);
  // Eight steps total 0.08, short of the 0.1 minimum distance. They last 0.16 s, so the oldest
  // point passes its 0.2 s while the newest is still within it.
  MoveFrames(8, 0.01f);  // too little movement for new points; the old ones age out
  EXPECT_LT(trail->PointCount(), 5);
  EXPECT_GT(trail->PointCount(), 0);
  MoveFrames(20, 0);
  EXPECT_EQ(trail->PointCount(), 0);
}

TEST_F(TrailTest, ThePoolBoundsThePointsAndTimeZeroLeavesNone) {
  TrailRenderer* trail = Trail({.time = 100, .maxPoints = 8});
  MoveFrames(30, 0.5f);
  EXPECT_EQ(trail->PointCount(), 8) << "the oldest points give way";
  trail->time = 0;
  MoveFrames(1, 5);
  EXPECT_EQ(trail->PointCount(), 0) << "a jump with time 0 draws no streak";
}

TEST_F(TrailTest, ADrawnTrailAndLineCoverTheirPath) {
  TrailRenderer* trail = Trail({.time = 10, .startWidth = 0.5f, .endWidth = 0.5f, .startColor = {0, 1, 0, 1},
                                .endColor = {0, 1, 0, 1}});
  mover->transform().SetPosition({-2, -3, 0});
  // Clearing after the jump drops what was recorded before it, so no streak leads from the origin
  // to the start.
  trail->Clear();
  MoveFrames(20, 0.2f);  // from x = -2 to x = 2 at y = -3
  GameObject* lineObject = engine.CreateObject("Line");
  lineObject->AddComponent<LineRenderer>(LineRendererDef{
      .positions = {{-2, 3, 0}, {0, 3, 0}, {0, 1, 0}}, .startWidth = 0.5f, .endWidth = 0.5f,
      .startColor = {0, 0, 1, 1}, .endColor = {0, 0, 1, 1}});
  DrawFrame();
  // 16 pixels per unit, the centre at (45, 80).
  EXPECT_TRUE(PixelIs(PixelAt(45, 80 - 48), 0, 255, 0));
  // World (-1, 3) lies on the line's first stretch and (0, 2) on its second; (0, 0) is below the
  // line's end at y = 1 and stays background.
  EXPECT_TRUE(PixelIs(PixelAt(45 - 16, 80 + 48), 0, 0, 255));
  EXPECT_TRUE(PixelIs(PixelAt(45, 80 + 32), 0, 0, 255)) << "round the bend";
  EXPECT_TRUE(PixelIs(PixelAt(45, 80), 0, 0, 0));
}

}  // namespace
}  // namespace plumora::test
