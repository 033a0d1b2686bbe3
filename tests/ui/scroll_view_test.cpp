#include "platform/ui/button.h"
#include "platform/ui/rect_mask.h"
#include "platform/ui/scroll_view.h"
#include "ui_fixture.h"

namespace plumora::test {
namespace {

// The view is 600 x 800 around the canvas's centre: x 240..840, y 560..1360.
constexpr float kViewTop = 1360;
constexpr float kViewBottom = 560;

class ScrollViewTest : public UITest {
 protected:
  ScrollView* MakeList(float contentHeight, bool inertia = false) {
    GameObject* view = Panel("Scroll View", {.sizeDelta = {600, 800}});
    view->AddComponent<RectMask>();
    content = Widget("Content", {.anchorMin = {0, 1}, .anchorMax = {1, 1}, .pivot = {0.5f, 1}, .sizeDelta = {0, contentHeight}}, view)
                  ->GetComponent<RectTransform>();
    return view->AddComponent<ScrollView>(ScrollViewDef{.content = content, .inertia = inertia});
  }
  // A 500 x 150 button `fromTop` units below the top of the content.
  Button* Row(float fromTop) {
    GameObject* row = Panel("Row", {.anchorMin = {0.5f, 1}, .anchorMax = {0.5f, 1}, .pivot = {0.5f, 1},
                                    .anchoredPosition = {0, -fromTop}, .sizeDelta = {500, 150}},
                            &content->gameObject());
    auto* button = row->AddComponent<Button>();
    button->onClick.AddListener([this] { ++clicks; });
    return button;
  }
  float ContentTop() const { return content->CanvasRect().max.y; }

  RectTransform* content = nullptr;
  int clicks = 0;
};

TEST_F(ScrollViewTest, DraggingMovesTheContentWithTheFingerBetweenItsEnds) {
  struct Case {
    const char* name;
    float contentHeight;
    float drag;  // pixels the finger moves up
    float offset;
  };
  const Case cases[] = {
      {"up within the list", 2000, 300, 300},
      {"up past the bottom", 2000, 1500, 1200},
      {"down past the top", 2000, -400, 0},
      {"a list shorter than the view", 500, 300, 0},
      {"a list exactly the view's height", 800, 300, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScrollView* list = MakeList(c.contentHeight);
    Stroke({540, 900}, {{540, 900 + c.drag / 2}, {540, 900 + c.drag}});
    EXPECT_FLOAT_EQ(ContentTop() - kViewTop, c.offset);
    const float overflow = std::max(0.0f, c.contentHeight - 800);
    EXPECT_FLOAT_EQ(list->VerticalNormalizedPosition(), overflow > 0 ? 1 - c.offset / overflow : 1);
    engine.Destroy(&list->gameObject());
    Frame();
  }
}

TEST_F(ScrollViewTest, AListThatShrinksWhileScrolledIsPulledBackInside) {
  ScrollView* list = MakeList(2000);
  list->SetVerticalNormalizedPosition(0);  // the bottom shows
  EXPECT_FLOAT_EQ(ContentTop() - kViewTop, 1200);
  list->SetContentHeight(1000);
  EXPECT_FLOAT_EQ(ContentTop() - kViewTop, 200);
  EXPECT_FLOAT_EQ(content->CanvasRect().min.y, kViewBottom);
  content->sizeDelta.y = 300;  // changed behind the list's back: set right by its next frame
  Frame();
  EXPECT_FLOAT_EQ(ContentTop(), kViewTop);
}

TEST_F(ScrollViewTest, ATapOnARowClicksAndADragFromItScrollsWithoutClicking) {
  MakeList(2000);
  Row(100);  // y 1110..1260 on the screen
  Stroke({540, 1200});
  EXPECT_EQ(clicks, 1);
  Stroke({540, 1200}, {{540, 1210}});  // a shaky tap, below the drag threshold
  EXPECT_EQ(clicks, 2);
  EXPECT_FLOAT_EQ(ContentTop(), kViewTop);
  Stroke({540, 1200}, {{540, 1300}, {540, 1200}});  // a drag that comes back over the row
  EXPECT_EQ(clicks, 2);
}

TEST_F(ScrollViewTest, RowsScrolledOutOfTheViewCannotBePressed) {
  ScrollView* list = MakeList(2000);
  Row(100);
  list->SetVerticalNormalizedPosition(0.5f);  // the content moved up by 600: the row is above the view
  Stroke({540, 1800});
  EXPECT_EQ(clicks, 0);
}

TEST_F(ScrollViewTest, AFlickGlidesOnSlowsDownAndStopsAtTheEnd) {
  ScrollView* list = MakeList(5000, true);
  script->Press(kFinger, {540, 700});
  Frame();
  for (float y : {760.0f, 820.0f, 880.0f}) {
    script->Move(kFinger, {540, y});
    Frame();
  }
  script->Release(kFinger);
  Frame();
  const float released = ContentTop();
  const float speed = list->Velocity();
  EXPECT_GT(speed, 1000);  // 60 pixels a frame
  engine.RunFrames(30, kFrame);
  EXPECT_GT(ContentTop(), released + 200);
  EXPECT_LT(list->Velocity(), speed);
  engine.RunFrames(600, kFrame);
  EXPECT_EQ(list->Velocity(), 0);
  EXPECT_LE(ContentTop() - kViewTop, 4200);

  // A touch catches the gliding list.
  list->SetVerticalNormalizedPosition(1);
  Stroke({540, 700}, {{540, 1000}});
  script->Press(kFinger, {540, 900});
  Frame();
  EXPECT_EQ(list->Velocity(), 0);
}

}  // namespace
}  // namespace plumora::test
