#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "platform/log/log.h"
#include "platform/render/renderer.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/image.h"
#include "platform/ui/selectable.h"
#include "platform/ui/slider.h"
#include "platform/ui/text_field.h"
#include "platform/ui/ui_objects.h"
#include "scenes/kit/lists.h"
#include "support/scene_harness.h"

namespace plumora {
namespace {

class GalleryScene : public ::testing::Test, public test::SceneHarness {
 protected:
  void SetUp() override {
    Log::ClearCapture();
    LoadScene("Gallery");
  }
};

// The page names every picture by its file: a renamed or missing one shows here as a log
// line, long before anyone looks at the picture.
TEST_F(GalleryScene, BuildsFromTheArtWithoutAComplaintAndDrawsThePage) {
  Renderer& renderer = *engine().GetModule<Renderer>();
  renderer.RequestPictureAtFrame(10);
  Frames(9, 1.0 / 60.0);
  for (const LogLine& line : Log::Captured()) {
    EXPECT_EQ(line.level, LogLevel::Info) << line.text;
  }
  EXPECT_EQ(renderer.DrawnFrames(), 1);
  EXPECT_GT(renderer.LastDrawList().OverlayItems().size(), 300u);
}

// Scripts and tests press the page's controls by name.
TEST_F(GalleryScene, EveryControlHasANameOfItsOwn) {
  std::vector<Selectable*> controls;
  engine().FindObjectsOfType(controls, true);
  EXPECT_GE(controls.size(), 15u);
  std::set<std::string> names;
  for (const Selectable* control : controls) {
    EXPECT_TRUE(names.insert(control->gameObject().Name()).second) << control->gameObject().Name();
  }
}

// The last card lies below the first screen; the page scrolls to it and the pager turns.
TEST_F(GalleryScene, ScrollsToTheCardBelowTheFirstScreen) {
  const auto onScreen = [&](std::string_view name) {
    const UIRect rect = Object(name).GetComponent<RectTransform>()->CanvasRect();
    return rect.min.y >= 0 && rect.max.y <= 1920;
  };
  EXPECT_FALSE(onScreen("tutorialPager"));
  Object("galleryPage").GetComponent<ScrollView>()->SetVerticalNormalizedPosition(0);
  Frames(2, 1.0 / 60.0);
  EXPECT_TRUE(onScreen("tutorialPager"));
  auto* pager = Object("tutorialPager").GetComponent<kit::Pager>();
  EXPECT_EQ(pager->Current(), 0);
  Click("nextPageButton");
  EXPECT_EQ(pager->Current(), 1);
  EXPECT_TRUE(Shown("Page.1"));
  EXPECT_FALSE(Shown("Page.0"));
}

// The harness works the page as a player's hand does: a drag along a slider, a tap into a
// field and typing (the page opens with its other field focused), a tap on a toggle.
TEST_F(GalleryScene, ItsControlsAnswerThePlayersHand) {
  auto* music = Object("musicSlider").GetComponent<Slider>();
  ASSERT_TRUE(Drag("musicSlider", 0.3));
  EXPECT_NEAR(music->Value(), 0.3f, 0.005f);

  ASSERT_TRUE(Click("widgetsCard/nameField"));
  ASSERT_TRUE(Type("Kiwi"));
  EXPECT_EQ(Object("nameField").GetComponent<TextField>()->GetText(), "Kiwi");
  EXPECT_EQ(Object("typingField").GetComponent<TextField>()->GetText(), "Zo\xC3\xAB") << "the tap took the focus";

  ASSERT_TRUE(Click("musicToggle"));
  EXPECT_FALSE(music->IsInteractable()) << "the toggle turned the music off and greyed its slider";
}

// A press that no player could make fails the test, saying why, and plays no frame.
TEST_F(GalleryScene, APressNoPlayerCouldMakeFailsTheTestWithTheReason) {
  // A sticker laid over the play button, as a panel or a toast would lie over it.
  const auto* play = Object("playButton").GetComponent<RectTransform>();
  CreateUIObject(engine(), "sticker", Object("widgetsCard").transform(),
                 {.anchorMin = play->anchorMin, .anchorMax = play->anchorMax, .pivot = play->pivot,
                  .anchoredPosition = play->anchoredPosition, .sizeDelta = play->sizeDelta})
      ->AddComponent<Image>();
  struct Case {
    const char* name;
    const char* reason;
  };
  const Case clicks[] = {
      {"nextPageButton", "click nextPageButton: no visible widget \"nextPageButton\" (visible buttons: "},
      {"Value", "click Value: \"Value\" matches 2 visible widgets"},
      {"playButton", "click playButton: \"playButton\" is covered at its centre by \"Canvas/galleryPage/Content/widgetsCard/sticker\""},
  };
  const std::int64_t frame = engine().GetClock().FrameCount();
  for (const Case& c : clicks) EXPECT_NONFATAL_FAILURE(Click(c.name), c.reason);
  EXPECT_NONFATAL_FAILURE(Drag("musicToggle", 0.5), "drag musicToggle: \"musicToggle\" is a button, not a slider");
  EXPECT_EQ(engine().GetClock().FrameCount(), frame);
  EXPECT_NONFATAL_FAILURE(Wait("nextPageButton", 5), "after 5 frames: no visible widget \"nextPageButton\"");
  EXPECT_EQ(engine().GetClock().FrameCount(), frame + 5);
}

}  // namespace
}  // namespace plumora
