/*
 * Builds small widget trees, submits the UI overlay into a draw list and checks the resulting
 * items: their geometry, picture share, order, clip and raster. Most geometry checks go through
 * Cover, which folds an item's triangles into a box, a uv box and an area in the bottom-left
 * coordinates that the layout uses. Paint refills one shared list, so a reference it returned
 * earlier shows the newest pass, while a Coverage is a copy and stays valid. Changes to a widget
 * count only once Paint runs again.
 */
#include <algorithm>
#include <cmath>

#include "platform/render/draw_list.h"
#include "platform/render/sprite.h"
#include "platform/ui/rect_mask.h"
#include "platform/ui/text.h"
#include "ui_fixture.h"

namespace plumora::test {
namespace {

// What one drawn item covers on the screen (bottom-left origin) and of its picture.
struct Coverage {
  PixelRect bounds{};
  UvRect uv{};
  float area = 0;
};

// Both boxes start inside out, so the first corner read replaces all four limits. An item without
// indices returns those start values with area 0, so check indexCount before trusting the bounds.
Coverage Cover(const DrawList& list, const DrawItem& item) {
  Coverage out{{{1e9f, 1e9f}, {-1e9f, -1e9f}}, {{1e9f, 1e9f}, {-1e9f, -1e9f}}, 0};
  const auto& v = list.Vertices();
  const auto& idx = list.Indices();
  // Indices count from the item's own firstVertex, not from the start of the vertex array. Draw
  // positions and uvs run downwards from the top, so both y values are flipped here: in a list
  // 1920 high, a vertex at y = 1820 becomes 100.
  auto at = [&](int i) {
    const DrawVertex& d = v[item.firstVertex + static_cast<std::size_t>(i)];
    return std::pair{Vec2{d.position.x, static_cast<float>(list.Height()) - d.position.y}, Vec2{d.uv.x, 1 - d.uv.y}};
  };
  for (std::uint32_t k = item.firstIndex; k < item.firstIndex + item.indexCount; k += 3) {
    const auto [a, ua] = at(idx[k]);
    const auto [b, ub] = at(idx[k + 1]);
    const auto [c, uc] = at(idx[k + 2]);
    // Half the cross product of two edges is the triangle's area, and abs makes the winding
    // irrelevant. Overlapping triangles would count twice, so a matching sum together with
    // matching bounds also speaks against overlaps.
    out.area += std::abs((b - a).x * (c - a).y - (b - a).y * (c - a).x) / 2;
    for (const auto& [p, uv] : {std::pair{a, ua}, std::pair{b, ub}, std::pair{c, uc}}) {
      out.bounds.min = {std::min(out.bounds.min.x, p.x), std::min(out.bounds.min.y, p.y)};
      out.bounds.max = {std::max(out.bounds.max.x, p.x), std::max(out.bounds.max.y, p.y)};
      out.uv.min = {std::min(out.uv.min.x, uv.x), std::min(out.uv.min.y, uv.y)};
      out.uv.max = {std::max(out.uv.max.x, uv.x), std::max(out.uv.max.y, uv.y)};
    }
  }
  return out;
}

void ExpectNear(const PixelRect& a, const PixelRect& b) {
  EXPECT_NEAR(a.min.x, b.min.x, 0.01f);
  EXPECT_NEAR(a.min.y, b.min.y, 0.01f);
  EXPECT_NEAR(a.max.x, b.max.x, 0.01f);
  EXPECT_NEAR(a.max.y, b.max.y, 0.01f);
}

class PaintTest : public UITest {
 protected:
  // Submits straight to the list without running an engine frame. The reset comes first because
  // the list is a member and would otherwise be reused with the last pass's contents.
  const DrawList& Paint() {
    list.Reset(Screen::Width(), Screen::Height());
    engine.GetModule<UISystem>()->SubmitOverlay(list);
    return list;
  }
  DrawList list;
};

// A 400 x 200 image with its bottom-left corner at (100, 100).
constexpr RectTransformDef kGauge{.anchorMin = {0, 0}, .anchorMax = {0, 0}, .pivot = {0, 0}, .anchoredPosition = {100, 100},
                                  .sizeDelta = {400, 200}};

TEST_F(PaintTest, AFilledImageShowsOnlyItsShareClippedNotSquashed) {
  struct Case {
    const char* name;
    FillMethod method;
    int origin;
    bool clockwise;
    float amount;
    PixelRect bounds;
    float share;  // of the whole image's area
  };
  // Bounds alone can't tell a quarter from an eighth of a radial fill, hence the separate share.
  // The sweep is measured in the picture's proportions, not in true screen angles: an eighth from
  // the top ends at the corner (500, 300), giving the triangle (300, 200), (300, 300), (500, 300)
  // of 200 * 100 / 2 = 10000, which is 0.125 of 80000. A true 45 degrees would stop at x = 400.
  // Full ignores the amount, so 0.3 still draws everything.
  const Case cases[] = {
      {"full", FillMethod::Full, 0, true, 0.3f, {{100, 100}, {500, 300}}, 1},
      {"horizontal from the left", FillMethod::Horizontal, 0, true, 0.25f, {{100, 100}, {200, 300}}, 0.25f},
      {"horizontal from the right", FillMethod::Horizontal, 1, true, 0.25f, {{400, 100}, {500, 300}}, 0.25f},
      {"vertical from the bottom", FillMethod::Vertical, 0, true, 0.5f, {{100, 100}, {500, 200}}, 0.5f},
      {"vertical from the top", FillMethod::Vertical, 1, true, 0.5f, {{100, 200}, {500, 300}}, 0.5f},
      {"radial from the top, clockwise", FillMethod::Radial360, 2, true, 0.25f, {{300, 200}, {500, 300}}, 0.25f},
      {"radial from the top, counter-clockwise", FillMethod::Radial360, 2, false, 0.25f, {{100, 200}, {300, 300}}, 0.25f},
      {"radial an eighth", FillMethod::Radial360, 2, true, 0.125f, {{300, 200}, {500, 300}}, 0.125f},
      {"radial half from the bottom", FillMethod::Radial360, 0, true, 0.5f, {{100, 100}, {300, 300}}, 0.5f},
      {"radial whole", FillMethod::Radial360, 3, true, 1, {{100, 100}, {500, 300}}, 1},
      {"over-full is clamped", FillMethod::Horizontal, 0, true, 1.5f, {{100, 100}, {500, 300}}, 1},
  };
  // One image serves all the cases, so each case must set all four fill fields or it inherits the
  // previous one's.
  auto* image = Widget("Gauge", kGauge)->AddComponent<Image>();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    image->fillMethod = c.method;
    image->fillOrigin = c.origin;
    image->fillClockwise = c.clockwise;
    image->fillAmount = c.amount;
    const DrawList& drawn = Paint();
    ASSERT_EQ(drawn.OverlayItems().size(), 1u);
    const Coverage cover = Cover(drawn, drawn.OverlayItems()[0]);
    ExpectNear(cover.bounds, c.bounds);
    EXPECT_NEAR(cover.area, c.share * 400 * 200, 0.5f);
    // The picture is cut at the same place as the quad: its uv spans the same share.
    EXPECT_NEAR((cover.uv.max.x - cover.uv.min.x) * 400, c.bounds.Width(), 0.01f);
    EXPECT_NEAR((cover.uv.max.y - cover.uv.min.y) * 200, c.bounds.Height(), 0.01f);
  }
}

// The item is still submitted, only with no indices. Its count is checked directly because Cover
// has no meaningful bounds for it.
TEST_F(PaintTest, AnEmptyFillDrawsNothing) {
  Widget("Gauge", kGauge)->AddComponent<Image>(ImageDef{.fillMethod = FillMethod::Radial360, .fillAmount = 0});
  const DrawList& drawn = Paint();
  ASSERT_EQ(drawn.OverlayItems().size(), 1u);
  EXPECT_EQ(drawn.OverlayItems()[0].indexCount, 0u);
}

// Pieces come row by row from the bottom left, so 0 is the bottom-left corner, 4 the centre and 8
// the top right. A border of 20 in a picture 100 wide puts the uv cuts at 0.2 and 0.8, whatever
// the size of the widget.
TEST_F(PaintTest, ASlicedPanelKeepsItsCornersAtTheirDrawnSize) {
  const Sprite* panel = Sprite::FromSvg("test/panel", R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100"
      viewBox="0 0 100 100"><rect width="100" height="100" rx="20" fill="#fff"/></svg>)");
  auto* image = Widget("Panel", kGauge)->AddComponent<Image>(ImageDef{.sliceBorder = 20});
  image->SetSprite(panel);
  const DrawList& drawn = Paint();
  ASSERT_EQ(drawn.OverlayItems().size(), 9u);
  const Coverage bottomLeft = Cover(drawn, drawn.OverlayItems()[0]);
  ExpectNear(bottomLeft.bounds, {{100, 100}, {120, 120}});
  EXPECT_NEAR(bottomLeft.uv.max.x, 0.2f, 1e-3f);
  EXPECT_NEAR(bottomLeft.uv.max.y, 0.2f, 1e-3f);
  const Coverage centre = Cover(drawn, drawn.OverlayItems()[4]);
  ExpectNear(centre.bounds, {{120, 120}, {480, 280}});
  const Coverage topRight = Cover(drawn, drawn.OverlayItems()[8]);
  ExpectNear(topRight.bounds, {{480, 280}, {500, 300}});
  EXPECT_NEAR(topRight.uv.min.x, 0.8f, 1e-3f);
  // The nine pieces draw from one raster: the picture at the size its corners show it.
  for (const DrawItem& piece : drawn.OverlayItems()) {
    EXPECT_TRUE(piece.givenRaster);
    EXPECT_NEAR(piece.rasterSize.x, 100, 0.01f);
    EXPECT_NEAR(piece.rasterSize.y, 100, 0.01f);
  }

  // Smaller than two borders: the whole corners are drawn smaller, meeting in the middle.
  image->rectTransform().sizeDelta = {30, 60};
  const DrawList& small = Paint();
  // Two borders need 40 but the width is 30, so corners scale by 30 / 40 = 0.75 to 15 pixels, and
  // the raster to 75. The middle column has no width left and is dropped, while the height of 60
  // still leaves a 30 pixel band: two columns by three rows make 6 pieces.
  ASSERT_EQ(small.OverlayItems().size(), 6u);
  const Coverage corner = Cover(small, small.OverlayItems()[0]);
  ExpectNear(corner.bounds, {{100, 100}, {115, 115}});
  EXPECT_NEAR(corner.uv.max.x, 0.2f, 1e-3f);
  for (const DrawItem& piece : small.OverlayItems()) EXPECT_NEAR(piece.rasterSize.x, 75, 0.01f);

  // A border of half the picture (a pill's round ends) still leaves a band to stretch.
  image->SetSprite(Sprite::FromSvg("test/pill", R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="40"
      viewBox="0 0 100 40"><rect width="100" height="40" rx="20" fill="#fff"/></svg>)"));
  image->rectTransform().sizeDelta = {400, 200};
  const DrawList& pill = Paint();
  ASSERT_EQ(pill.OverlayItems().size(), 9u);
  const Coverage middle = Cover(pill, pill.OverlayItems()[4]);
  // Two borders of 20 would use up the picture's whole height of 40. One unit is kept for the
  // middle, so each border gives up half a unit and becomes 19.5, which leaves 200 - 39 = 161
  // pixels to stretch over.
  EXPECT_NEAR(middle.uv.max.y - middle.uv.min.y, 1.0f / 40, 1e-4f);
  EXPECT_NEAR(middle.bounds.Height(), 200 - 2 * 19.5f, 0.01f);
}

TEST_F(PaintTest, CanvasesDrawBySortOrderParentsUnderChildrenAndMasksClip) {
  // This canvas gets its contents before the default canvas gets the view, yet they must come last
  // in the list: the sort order decides, not the order in which the panels were made.
  GameObject* top = CreateCanvas(engine, "Top", {.sortOrder = 5});
  GameObject* dialog = Panel("Dialog", Stretched(), top);
  // A text goes with its canvas too, over the panel it lies on.
  Widget("Caption", Stretched(), dialog)->AddComponent<Text>(TextDef{.text = "WELL DONE"});
  GameObject* view = Panel("View", kGauge);
  view->AddComponent<RectMask>();
  Panel("Row", {.sizeDelta = {600, 50}}, view);
  Panel("Hidden", Stretched(), view)->SetActive(false);

  const DrawList& drawn = Paint();
  const auto& items = drawn.OverlayItems();
  // View, row, dialog and caption make four; the inactive panel submits nothing.
  ASSERT_EQ(items.size(), 4u);
  EXPECT_EQ(items[0].layer, 0);  // the view, then its row
  EXPECT_FALSE(items[0].clipped);
  EXPECT_EQ(items[1].layer, 0);
  // The mask clips what lies under the view but not the view's own image. The clip is the view's
  // rectangle, which the 600 wide row overhangs on both sides.
  ASSERT_TRUE(items[1].clipped);
  ExpectNear(items[1].clip, {{100, 100}, {500, 300}});
  EXPECT_EQ(items[2].layer, 5);
  EXPECT_EQ(items[3].kind, DrawItemKind::Text);
  EXPECT_EQ(items[3].layer, 5);
}

TEST_F(PaintTest, ASteadyTextIsRasterisedOnceAndItsColourNeverRasterisesIt) {
  auto* text = Widget("Score", {.sizeDelta = {600, 120}})->AddComponent<Text>(TextDef{.text = "Highscore: 1000", .fontSize = 50});
  // Setting an equal string must not invalidate the cached raster, and neither must a new alpha,
  // here 0 to 0.8 in steps of 0.2.
  for (int i = 0; i < 5; ++i) {
    text->SetText("Highscore: 1000");
    text->SetColor({1, 1, 1, 0.2f * static_cast<float>(i)});
    Paint();
  }
  EXPECT_EQ(text->Cached().RenderCount(), 1);
  text->SetText("Highscore: 1'000");
  // The changed string costs one more raster on the first pass; the second pass must reuse it, so
  // the total is 2 and not 3.
  Paint();
  Paint();
  EXPECT_EQ(text->Cached().RenderCount(), 2);
}

TEST_F(PaintTest, TextSitsInItsRectangleByItsAlignmentOnWholePixels) {
  struct Case {
    TextAnchor anchor;
    bool left, right, top, bottom;  // which edges of the rectangle it touches
  };
  const Case cases[] = {
      {TextAnchor::UpperLeft, true, false, true, false},
      {TextAnchor::MiddleCenter, false, false, false, false},
      {TextAnchor::LowerRight, false, true, false, true},
  };
  auto* text = Widget("Label", kGauge)->AddComponent<Text>(TextDef{.text = "LV: 3", .fontSize = 40});
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.anchor));
    text->SetAlignment(c.anchor);
    const DrawList& drawn = Paint();
    ASSERT_EQ(drawn.OverlayItems().size(), 1u);
    const Coverage cover = Cover(drawn, drawn.OverlayItems()[0]);
    const Vec2 size = text->Cached().Size();
    // Without this, an empty raster would satisfy the width comparison below with 0 on both sides.
    ASSERT_GT(size.x, 0);
    EXPECT_FLOAT_EQ(cover.bounds.Width(), size.x);
    EXPECT_FLOAT_EQ(cover.bounds.min.x, std::round(cover.bounds.min.x));
    EXPECT_FLOAT_EQ(cover.bounds.min.y, std::round(cover.bounds.min.y));
    // Snapping to whole pixels may shift the text by a fraction, so an edge counts as touched when
    // it is less than one pixel away. The label must stay clearly smaller than the 400 x 200
    // rectangle, or the centred case would touch edges too.
    EXPECT_EQ(std::abs(cover.bounds.min.x - 100) < 1, c.left);
    EXPECT_EQ(std::abs(cover.bounds.max.x - 500) < 1, c.right);
    EXPECT_EQ(std::abs(cover.bounds.max.y - 300) < 1, c.top);
    EXPECT_EQ(std::abs(cover.bounds.min.y - 100) < 1, c.bottom);
  }
}

}  // namespace
}  // namespace plumora::test
