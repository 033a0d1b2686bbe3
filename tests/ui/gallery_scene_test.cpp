#include <gtest/gtest.h>

#include <memory>

#include "platform/core/engine.h"
#include "platform/input/input.h"
#include "platform/input/scripted_input.h"
#include "platform/log/log.h"
#include "platform/render/offscreen_target.h"
#include "platform/render/renderer.h"
#include "platform/ui/button.h"
#include "platform/ui/ui_system.h"
#include "scenes/gallery_scene.h"

namespace plumora {
namespace {

// The page names every picture by its file: a renamed or missing one shows here as a log
// line, long before anyone looks at the picture.
TEST(GallerySceneTest, BuildsFromTheArtWithoutAComplaintAndDrawsThePage) {
  Log::ClearCapture();
  Engine engine;
  engine.AddModule<Input>(std::make_unique<ScriptedInput>());
  engine.AddModule<UISystem>();
  auto target = OffscreenTarget::Create(1080, 1920);
  ASSERT_NE(target, nullptr);
  Renderer& renderer = engine.AddModule<Renderer>(std::move(target));
  RegisterGalleryScene(engine);
  engine.LoadSceneNow("Gallery");
  renderer.RequestPictureAtFrame(10);
  engine.RunFrames(10, 1.0 / 60.0);

  for (const LogLine& line : Log::Captured()) {
    EXPECT_EQ(line.level, LogLevel::Info) << line.text;
  }
  EXPECT_EQ(renderer.DrawnFrames(), 1);
  EXPECT_GT(renderer.LastDrawList().OverlayItems().size(), 300u);
  std::vector<Button*> buttons;
  engine.FindObjectsOfType(buttons);
  EXPECT_GE(buttons.size(), 9u);
}

}  // namespace
}  // namespace plumora
