#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "platform/log/log.h"
#include "platform/render/renderer.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/selectable.h"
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

}  // namespace
}  // namespace plumora
