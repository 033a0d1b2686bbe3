/*
 * Checks where rectangles end up on the canvas and on the screen, given anchors, pivots, sizes,
 * transforms and canvas scale. Tests place widgets on the fixture's 1080 x 1920 canvas, whose y
 * grows upwards, change a parent, transform or screen size, and read the rectangles straight away.
 * No frame runs between a change and its check, so a layout that waited for the next frame would
 * fail here.
 */
#include <functional>

#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "ui_fixture.h"

namespace plumora::test {
namespace {

// Compares the four edges with a small tolerance, because scaling and turning leave rounding
// errors in the floats.
void ExpectRect(const UIRect& actual, const UIRect& expected) {
  EXPECT_NEAR(actual.min.x, expected.min.x, 1e-3f);
  EXPECT_NEAR(actual.min.y, expected.min.y, 1e-3f);
  EXPECT_NEAR(actual.max.x, expected.max.x, 1e-3f);
  EXPECT_NEAR(actual.max.y, expected.max.y, 1e-3f);
}

using LayoutTest = UITest;

TEST_F(LayoutTest, AnchoredChildrenFollowTheirParentsResizeAtOnce) {
  struct Case {
    const char* name;
    RectTransformDef child;
    // The child's canvas rectangle for a given parent canvas rectangle.
    std::function<UIRect(const UIRect&)> expected;
  };
  // Each expectation follows from the parent's rectangle by hand. The first child is 100 x 50 with
  // its centre 10, 20 off the parent's: 10 - 50 = -40 and 20 - 25 = -5 give its lower corner. In
  // the bottom band the anchors span the parent's width, so a sizeDelta of -40 leaves 20 free at
  // each side.
  const Case cases[] = {
      {"pinned to the centre", {.anchoredPosition = {10, 20}, .sizeDelta = {100, 50}},
       [](const UIRect& p) { return UIRect{p.Center() + Vec2{-40, -5}, p.Center() + Vec2{60, 45}}; }},
      {"top-left corner", {.anchorMin = {0, 1}, .anchorMax = {0, 1}, .pivot = {0, 1}, .anchoredPosition = {10, -10}, .sizeDelta = {50, 40}},
       [](const UIRect& p) { return UIRect{{p.min.x + 10, p.max.y - 50}, {p.min.x + 60, p.max.y - 10}}; }},
      {"right edge, pivot right", {.anchorMin = {1, 0.5f}, .anchorMax = {1, 0.5f}, .pivot = {1, 0.5f}, .anchoredPosition = {-10, 0}, .sizeDelta = {30, 30}},
       [](const UIRect& p) { return UIRect{{p.max.x - 40, p.Center().y - 15}, {p.max.x - 10, p.Center().y + 15}}; }},
      {"stretched with an inset", Stretched(10),
       [](const UIRect& p) { return UIRect{p.min + Vec2{10, 10}, p.max - Vec2{10, 10}}; }},
      {"bottom band", {.anchorMin = {0, 0}, .anchorMax = {1, 0}, .pivot = {0.5f, 0}, .anchoredPosition = {0, 5}, .sizeDelta = {-40, 30}},
       [](const UIRect& p) { return UIRect{{p.min.x + 20, p.min.y + 5}, {p.max.x - 20, p.min.y + 35}}; }},
      {"level grid, third column", {.anchorMin = {1, 1}, .anchorMax = {1, 1}, .anchoredPosition = {-100, -180}, .sizeDelta = {150, 150}},
       [](const UIRect& p) { return UIRect{{p.max.x - 175, p.max.y - 255}, {p.max.x - 25, p.max.y - 105}}; }},
      {"anchors at the quarters", {.anchorMin = {0.25f, 0.25f}, .anchorMax = {0.75f, 0.75f}, .sizeDelta = {0, 0}},
       [](const UIRect& p) { return UIRect{p.PointAt({0.25f, 0.25f}), p.PointAt({0.75f, 0.75f})}; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Centred at (570, 920), it spans x 370 to 770 and y 820 to 1020; the first child then runs
    // from (530, 915) to (630, 965).
    GameObject* parent = Widget("parent", {.anchoredPosition = {30, -40}, .sizeDelta = {400, 200}});
    auto* childRect = Widget("child", c.child, parent)->GetComponent<RectTransform>();
    auto* parentRect = parent->GetComponent<RectTransform>();
    ExpectRect(childRect->CanvasRect(), c.expected(parentRect->CanvasRect()));

    // The resize keeps the centre, so children anchored to an edge or corner move while the one
    // pinned to the centre stays put.
    parentRect->sizeDelta = {640, 300};
    ExpectRect(childRect->CanvasRect(), c.expected(parentRect->CanvasRect()));
    // Following the parent must not rewrite the child's own settings.
    EXPECT_EQ(childRect->anchoredPosition, c.child.anchoredPosition);
    engine.Destroy(parent);
    Frame();
  }
}

TEST_F(LayoutTest, AGrandchildFollowsAStretchedParentOfAResizedRoot) {
  GameObject* panel = Widget("panel", {.sizeDelta = {500, 500}});
  GameObject* body = Widget("body", Stretched(20), panel);
  auto* badge = Widget("badge", {.anchorMin = {1, 1}, .anchorMax = {1, 1}, .pivot = {1, 1}, .sizeDelta = {60, 60}}, body)
                    ->GetComponent<RectTransform>();
  // Only the outermost size changes, and it has to pass through the stretched body to reach the
  // badge: the panel's top-right corner is (890, 1110), the body's (870, 1090), and the badge
  // spans (810, 1030) to (870, 1090).
  panel->GetComponent<RectTransform>()->sizeDelta = {700, 300};
  // The panel is centred on the canvas (540, 960); the body's top-right corner is 20 in.
  ExpectRect(badge->CanvasRect(), {{540 + 350 - 20 - 60, 960 + 150 - 20 - 60}, {540 + 350 - 20, 960 + 150 - 20}});
}

TEST_F(LayoutTest, TheTransformOffsetsScalesAndTurnsAboutThePivot) {
  auto* rt = Widget("badge", {.anchoredPosition = {100, 0}, .sizeDelta = {100, 40}})->GetComponent<RectTransform>();
  // The local position is added to the anchored one: the centre goes from (640, 960) to (640,
  // 1010).
  rt->transform().SetLocalPosition({0, 50, 0});  // what a slide animation writes
  ExpectRect(rt->CanvasRect(), {{540 + 50, 960 + 30}, {540 + 150, 960 + 70}});
  rt->transform().SetLocalScale({2, 0.5f, 1});
  // The half size of 50 x 20 becomes 100 x 10 around the same centre.
  ExpectRect(rt->CanvasRect(), {{540, 960 + 40}, {540 + 200, 960 + 60}});
  // The scale is set back first, so the turn is measured alone; a quarter turn swaps the half
  // sizes to 20 x 50.
  rt->transform().SetLocalScale({1, 1, 1});
  rt->transform().SetLocalRotation(90);
  ExpectRect(rt->CanvasRect(), {{640 - 20, 1010 - 50}, {640 + 20, 1010 + 50}});
}

TEST_F(LayoutTest, TheCanvasScalesItsReferenceResolutionToTheScreen) {
  struct Case {
    int width, height;
    float match;
    float scale;
    Vec2 size;
  };
  // Match 0 takes the width ratio, 1 the height ratio, and 0.5 their geometric mean: 1440 / 1080 =
  // 1.3333 and 1920 / 1920 = 1 give a scale of 1.1547. The canvas size is the screen divided by
  // that scale, 1440 / 1.1547 = 1247.08 wide.
  const Case cases[] = {
      {1080, 1920, 0, 1, {1080, 1920}},
      {540, 960, 0, 0.5f, {1080, 1920}},
      {1080, 2400, 0, 1, {1080, 2400}},        // a taller phone, matched by width: more room above and below
      {1080, 2400, 1, 1.25f, {864, 1920}},     // matched by height: narrower
      {1440, 1920, 0.5f, 1.1547005f, {1247.077f, 1662.769f}},
  };
  auto* c = canvas->GetComponent<Canvas>();
  for (const Case& k : cases) {
    SCOPED_TRACE(::testing::Message() << k.width << "x" << k.height << " match " << k.match);
    Screen::SetSize(k.width, k.height);
    c->matchWidthOrHeight = k.match;
    EXPECT_NEAR(c->ScaleFactor(), k.scale, 1e-4f);
    EXPECT_NEAR(c->Size().x, k.size.x, 1e-2f);
    EXPECT_NEAR(c->Size().y, k.size.y, 1e-2f);
  }
}

TEST_F(LayoutTest, ScreenRectsAndScreenPointsUseTheCanvasScale) {
  Screen::SetSize(540, 960);
  auto* rt = Widget("button", {.anchorMin = {0, 0}, .anchorMax = {0, 0}, .pivot = {0, 0}, .anchoredPosition = {100, 200},
                               .sizeDelta = {200, 100}})
                 ->GetComponent<RectTransform>();
  // Half the reference size means a scale of 0.5, which halves both position and size.
  ExpectRect(rt->ScreenRect(), {{50, 100}, {150, 150}});
  Vec2 local;
  // Goes back the other way: (150, 150) / 0.5 = (300, 300) on the canvas, less the pivot at (100,
  // 200), gives (200, 100).
  ASSERT_TRUE(rt->ScreenToLocal({150, 150}, local));
  EXPECT_NEAR(local.x, 200, 1e-3f);
  EXPECT_NEAR(local.y, 100, 1e-3f);
  // A zero scale flattens the widget, so no local point can be worked out and the call reports
  // false.
  rt->transform().SetLocalScale({0, 1, 1});
  EXPECT_FALSE(rt->ScreenToLocal({60, 110}, local));
}

TEST_F(LayoutTest, SetSizeWithCurrentAnchorsGivesTheSizeAskedFor) {
  GameObject* list = Widget("list", {.sizeDelta = {600, 800}});
  auto* content = Widget("content", {.anchorMin = {0, 1}, .anchorMax = {1, 1}, .pivot = {0.5f, 1}, .sizeDelta = {0, 100}}, list)
                      ->GetComponent<RectTransform>();
  content->SetSizeWithCurrentAnchors({600, 1500});
  EXPECT_EQ(content->Size(), (Vec2{600, 1500}));
  // The horizontal anchors already span the list's 600, so a width of 600 needs a sizeDelta of 0;
  // the vertical anchors coincide, so there sizeDelta is the full 1500.
  EXPECT_EQ(content->sizeDelta, (Vec2{0, 1500}));
}

}  // namespace
}  // namespace plumora::test
