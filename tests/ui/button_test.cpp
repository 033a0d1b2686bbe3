/*
 * Tests how a button turns touches into clicks, tints and blocked game input. The fixture puts one
 * button in the middle of the canvas and counts its clicks; tests script a finger and run frames
 * so that the UI sees each step. Tables of cases share that one button, so each loop resets what
 * the case before it changed: the click count, the button's settings, the covers.
 */
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"
#include "ui_fixture.h"

namespace plumora::test {
namespace {

// A 200 x 100 button whose centre is the canvas's centre, (540, 960).
constexpr Vec2 kInside{540, 960};
// The button spans x 440 to 640 and y 910 to 1010, so this point is 5 units inside its top-right
// corner, while kOutside lies 190 above its top edge.
constexpr Vec2 kInsideEdge{635, 1005};
constexpr Vec2 kOutside{540, 1200};

class ButtonTest : public UITest {
 protected:
  ButtonTest() {
    GameObject* object = Panel("Play", {.sizeDelta = {200, 100}});
    button = object->AddComponent<Button>();
    image = object->GetComponent<Image>();
    button->onClick.AddListener([this] { ++clicks; });
  }

  Button* button = nullptr;
  Image* image = nullptr;
  int clicks = 0;
};

TEST_F(ButtonTest, ClicksOnlyForATouchThatBeginsAndEndsOverItWhileInteractable) {
  struct Case {
    const char* name;
    Vec2 begin;
    std::vector<Vec2> moves;  // the last one is where the finger lifts
    bool interactable;
    int clicks;
  };
  const Case cases[] = {
      {"began and ended inside", kInside, {}, true, 1},
      {"moved within and ended inside", kInside, {kInsideEdge}, true, 1},
      {"ended outside", kInside, {kOutside}, true, 0},
      {"slid out and came back", kInside, {kOutside, kInside}, true, 1},
      {"began outside, ended inside", kOutside, {kInside}, true, 0},
      {"not interactable", kInside, {}, false, 0},
  };
  for (const Case& c : cases) {
    // Names the case in any failure reported below, as the expectations are shared by all of them.
    SCOPED_TRACE(c.name);
    clicks = 0;
    button->SetInteractable(c.interactable);
    script->Press(kFinger, c.begin);
    // One frame per step, so the button sees the press, each move and the lift separately.
    Frame();
    for (Vec2 p : c.moves) {
      script->Move(kFinger, p);
      Frame();
    }
    script->Release(kFinger);
    Frame();
    EXPECT_EQ(clicks, c.clicks);
  }
}

TEST_F(ButtonTest, ATapClicksOnceInTheFrameItEnds) {
  script->Tap(kInside);
  Frame();
  // The first frame only presses; the click comes with the lift in the second. The three frames
  // after that show the tap is not counted again.
  EXPECT_EQ(clicks, 0);
  Frame();
  EXPECT_EQ(clicks, 1);
  engine.RunFrames(3, kFrame);
  EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, ItsTintShowsPressedWhileHeldOverItAndGreyWhenOff) {
  const SelectableColors colors{};
  EXPECT_EQ(image->Tint(), colors.normal);
  script->Press(kFinger, kInside);
  Frame();
  EXPECT_TRUE(button->IsPressed());
  EXPECT_EQ(image->Tint(), colors.pressed);
  script->Move(kFinger, kOutside);
  Frame();
  // The finger is still down here, but sliding off is enough to bring back the normal tint.
  EXPECT_EQ(image->Tint(), colors.normal);
  script->Release(kFinger);
  Frame();
  button->SetInteractable(false);
  EXPECT_EQ(image->Tint(), (Color{0.5f, 0.5f, 0.5f, 1}));
  EXPECT_EQ(image->DrawColor(), (Color{0.5f, 0.5f, 0.5f, 1}));
  // The game's own colour stays what it set; only the drawn colour is greyed.
  EXPECT_EQ(image->GetColor(), (Color{1, 1, 1, 1}));
}

TEST_F(ButtonTest, ALabelInsideTheButtonPassesItsTouchesToTheButton) {
  // The label fills the button and is drawn over it, so it lies under the finger first; the click
  // must still reach its parent.
  Widget("Label", Stretched(), &button->gameObject())->AddComponent<Text>(TextDef{.text = "PLAY"});
  Stroke(kInside);
  EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, TheTopmostWidgetTakesTheTouch) {
  struct Case {
    const char* name;
    int cover;  // 0: none, 1: an image over the button, 2: the same on a lower canvas
    bool coverIsRaycastTarget;
    int clicks;
  };
  const Case cases[] = {
      {"a panel drawn over it", 1, true, 0},
      {"decoration that lets touches through", 1, false, 1},
      {"a panel on a canvas below", 2, true, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    clicks = 0;
    GameObject* root = canvas;
    // The cover on this canvas fills the screen too, but the lower sort order puts it beneath the
    // button's canvas, so it must not take the touch.
    if (c.cover == 2) root = CreateCanvas(engine, "Below", {.sortOrder = -1});
    GameObject* cover = Panel("Cover", Stretched(), root);
    cover->GetComponent<Image>()->raycastTarget = c.coverIsRaycastTarget;
    Stroke(kInside);
    EXPECT_EQ(clicks, c.clicks);
    // Removes the whole extra canvas or just the cover, then runs a frame, so the next case starts
    // with the button uncovered.
    engine.Destroy(c.cover == 2 ? root : cover);
    Frame();
  }
}

TEST_F(ButtonTest, AHiddenOrDisabledButtonTakesNoTouch) {
  // The two ways are tried in turn: first the whole object is inactive, then the object is active
  // again and only its Button component is off.
  button->gameObject().SetActive(false);
  Stroke(kInside);
  button->gameObject().SetActive(true);
  button->SetEnabled(false);
  Stroke(kInside);
  EXPECT_EQ(clicks, 0);
}

TEST_F(ButtonTest, AListenerThatRewiresItsButtonTakesEffectFromTheNextClick) {
  // As the upgrade screen does: the click refreshes the panel, which replaces the listener.
  std::vector<int> calls;
  // Drops the fixture's counting listener as well, so `calls` alone records what ran.
  button->onClick.RemoveAllListeners();
  button->onClick.AddListener([&] {
    calls.push_back(1);
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener([&] { calls.push_back(2); });
  });
  Stroke(kInside);
  Stroke(kInside);
  Stroke(kInside);
  // The first click runs only the old listener, though it adds the new one while being called;
  // running that at once would give 1, 2 from a single click. Each later click adds one 2.
  EXPECT_EQ(calls, (std::vector<int>{1, 2, 2}));
  EXPECT_EQ(button->onClick.ListenerCount(), 1);
}

TEST_F(ButtonTest, OnlyTouchesOverWidgetsMarkedBlockingAreKeptFromTheGame) {
  struct Case {
    const char* name;
    bool imageBlocks;
    bool parentBlocks;
    Vec2 at;
    bool blocked;
  };
  const Case cases[] = {
      {"an unmarked button", false, false, kInside, false},
      {"a marked button", true, false, kInside, true},
      {"inside a marked panel", false, true, kInside, true},
      {"beside a marked button", true, false, kOutside, false},
  };
  GameObject* panel = Widget("Panel", {.sizeDelta = {400, 200}});
  // The panel's image is no raycast target, so the touch lands on the button inside it; the panel
  // case shows that a blocking mark on a parent counts all the same.
  auto* panelImage = panel->AddComponent<Image>(ImageDef{.graphic = {.raycastTarget = false}});
  // False keeps the button's local placement; as the panel is centred on the canvas, the button
  // stays at kInside.
  button->gameObject().transform().SetParent(&panel->transform(), false);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    image->blocksGameInput = c.imageBlocks;
    panelImage->blocksGameInput = c.parentBlocks;
    script->Press(kFinger, c.at);
    Frame();
    EXPECT_EQ(UISystem::IsPointerOverBlockingUI(), c.blocked);
    script->Release(kFinger);
    Frame();
    // Once the finger has lifted nothing is blocked, even in the marked cases.
    EXPECT_FALSE(UISystem::IsPointerOverBlockingUI());
  }
}

}  // namespace
}  // namespace plumora::test
