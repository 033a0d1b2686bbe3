/*
 * Builds a whole headless engine for a test and drives it frame by frame. Restart makes the engine
 * and then looks up pointers to its input source, actions, sound backend and renderer, which the
 * other methods work through; references a test took before a Restart must be fetched again. Click
 * and Drag queue a gesture with the scripted-play actions and run the frames it takes, while Tap
 * and Type run none. Problems are reported as googletest failures, mostly non-fatal, so a test
 * that depends on a step should check its result.
 */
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
#include "platform/script/input_actions.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "scenes/scene_list.h"

namespace plumora::test {

SceneHarness::SceneHarness(std::uint64_t seed) { Restart(seed); }

void SceneHarness::Restart(std::uint64_t seed, bool autopilot, AdSupply ads) {
  engine_.reset();  // one engine (and one renderer) at a time
  // Seeded before the engine exists, so that random numbers drawn while modules and scenes are set
  // up follow the seed too.
  Random::Seed(seed);
  engine_.emplace();
  AddFrontEndModules(*engine_, Options{.headless = true, .autopilot = autopilot, .ads = ads});
  RegisterScenes(*engine_);
  // The cast gives null when the engine runs on another kind of input source, which the
  // expectation below reports; the sound backend is handled the same way.
  input_ = dynamic_cast<ScriptedInput*>(&engine_->GetModule<Input>()->Source());
  actions_ = engine_->GetModule<InputActions>();
  sound_ = dynamic_cast<RecordingBackend*>(&engine_->GetModule<Audio>()->Backend());
  renderer_ = engine_->GetModule<Renderer>();
  EXPECT_NE(input_, nullptr);
  EXPECT_NE(actions_, nullptr);
  EXPECT_NE(sound_, nullptr);
}

void SceneHarness::LoadScene(std::string_view scene) {
  // A fatal failure leaves only this method: nothing is loaded, no frame runs, and the calling
  // test carries on.
  ASSERT_TRUE(engine_->HasScene(scene)) << scene;
  engine_->LoadSceneNow(scene);
  Frames();
}

void SceneHarness::Frames(int count, double seconds) { engine_->RunFrames(count, seconds); }

// Rounds to the nearest whole frame: 0.055 s is 2.75 steps, and 2.75 + 0.5 cut to an int gives 3
// frames; 0.005 s gives none.
void SceneHarness::Seconds(double seconds) { Frames(static_cast<int>(seconds / kStep + 0.5)); }

void SceneHarness::Tap() {
  const ActionResult tapped = actions_->Tap({Screen::kReferenceWidth / 2.0, Screen::kReferenceHeight / 2.0});
  EXPECT_TRUE(tapped.Ok()) << tapped.error;
}

bool SceneHarness::Click(std::string_view name) {
  const ActionResult clicked = actions_->Click(name);
  if (!clicked) {
    ADD_FAILURE() << "click " << name << ": " << clicked.error;
    return false;
  }
  Frames(2);  // down in the first, clicked as it lifts in the second
  return true;
}

bool SceneHarness::Drag(std::string_view name, double value) {
  const ActionResult dragged = actions_->Drag(name, value);
  if (!dragged) {
    ADD_FAILURE() << "drag " << name << ": " << dragged.error;
    return false;
  }
  Frames(InputActions::kDragMoves + 2);  // the press, the moves, the lift
  return true;
}

bool SceneHarness::Type(std::string_view text) {
  const ActionResult typed = actions_->Type(text);
  EXPECT_TRUE(typed.Ok()) << typed.error;
  return typed.Ok();
}

bool SceneHarness::Wait(std::string_view name, int frames) {
  // Checks before each frame, so a widget that is ready already costs no frame. With `frames` 5 it
  // runs five frames and fails at the sixth check.
  for (int waited = 0; !actions_->IsReady(name); ++waited) {
    if (waited == frames) {
      ADD_FAILURE() << "after " << frames << " frames: " << actions_->WhyNotReady(name);
      return false;
    }
    Frames();
  }
  return true;
}

bool SceneHarness::Screenshot(const std::string& path) {
  if (renderer_ == nullptr) {
    ADD_FAILURE() << "this harness draws nothing";
    return false;
  }
  // Draws now, so the picture shows the current state rather than that of some earlier frame.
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
  // Searches inactive objects too; otherwise a hidden object would be reported as missing instead
  // of giving false.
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
