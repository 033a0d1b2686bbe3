#include "support/scene_harness.h"

#include <gtest/gtest.h>

#include <vector>

#include "app/front_end.h"
#include "app/options.h"
#include "platform/audio/audio.h"
#include "platform/input/input.h"
#include "platform/random/random.h"
#include "platform/render/renderer.h"
#include "platform/render/screen.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "scenes/scene_list.h"

namespace plumora::test {

SceneHarness::SceneHarness(std::uint64_t seed) { Restart(seed); }

void SceneHarness::Restart(std::uint64_t seed, bool autopilot) {
  engine_.reset();  // one engine (and one renderer) at a time
  Random::Seed(seed);
  engine_.emplace();
  AddFrontEndModules(*engine_, Options{.headless = true, .autopilot = autopilot});
  RegisterScenes(*engine_);
  input_ = dynamic_cast<ScriptedInput*>(&engine_->GetModule<Input>()->Source());
  sound_ = dynamic_cast<RecordingBackend*>(&engine_->GetModule<Audio>()->Backend());
  renderer_ = engine_->GetModule<Renderer>();
  EXPECT_NE(input_, nullptr);
  EXPECT_NE(sound_, nullptr);
}

void SceneHarness::LoadScene(std::string_view scene) {
  ASSERT_TRUE(engine_->HasScene(scene)) << scene;
  engine_->LoadSceneNow(scene);
  Frames();
}

void SceneHarness::Frames(int count, double seconds) { engine_->RunFrames(count, seconds); }

void SceneHarness::Seconds(double seconds) { Frames(static_cast<int>(seconds / kStep + 0.5)); }

void SceneHarness::Tap() {
  input_->Tap({static_cast<float>(Screen::Width()) / 2, static_cast<float>(Screen::Height()) / 2});
}

void SceneHarness::Click(std::string_view name) {
  auto* rect = Object(name).GetComponent<RectTransform>();
  ASSERT_NE(rect, nullptr) << name;
  input_->Tap(rect->ScreenRect().Center());
  Frames(2);
}

bool SceneHarness::Screenshot(const std::string& path) {
  if (renderer_ == nullptr) {
    ADD_FAILURE() << "this harness draws nothing";
    return false;
  }
  renderer_->DrawPicture();
  return renderer_->SavePicture(path);
}

GameObject& SceneHarness::Object(std::string_view name) {
  GameObject* object = engine_->Find(name);
  EXPECT_NE(object, nullptr) << name;
  return *object;
}

bool SceneHarness::Shown(std::string_view name) {
  std::vector<RectTransform*> rects;
  engine_->FindObjectsOfType(rects, true);
  for (RectTransform* rect : rects) {
    if (rect->gameObject().Name() == name) return rect->gameObject().ActiveInHierarchy();
  }
  ADD_FAILURE() << "no UI object " << name;
  return false;
}

std::string SceneHarness::TextOf(std::string_view name) {
  std::vector<Text*> texts;
  engine_->FindObjectsOfType(texts, true);
  for (Text* text : texts) {
    if (text->gameObject().Name() == name) return text->GetText();
  }
  ADD_FAILURE() << "no text " << name;
  return {};
}

}  // namespace plumora::test
