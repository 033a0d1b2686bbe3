/*
 * Builds a whole game in memory and gives tests short ways to drive and read it. SetUp redirects
 * settings and save files before Load creates the engine, adds the modules, registers the scene
 * and runs its first frame. Tap needs a Frames call after it, while Click brings its own. Lookups
 * search the live scene at each call, so they find the new objects after a reload.
 */
#include "run_scene.h"

#include <memory>
#include <vector>

#include "platform/audio/audio.h"
#include "platform/log/log.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"
#include "platform/random/random.h"
#include "platform/render/screen.h"
#include "platform/storage/data_directory.h"
#include "platform/storage/stored_settings.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_system.h"
#include "run/game_manager.h"
#include "run/player_controller.h"
#include "scenes/game/game_scene.h"

namespace plumora::test {

void RunScene::SetUp() {
  StoredSettings::UseMemory();
  ASSERT_FALSE(DataDirectory::Set(data_.Path()));
  Log::SetEcho(false);
  Load();
}

void RunScene::Load() {
  // The old engine goes first, so anything it logs while shutting down is cleared too. References
  // into the previous scene are dead from here on; stored settings are kept.
  engine_.reset();
  Log::ClearCapture();
  Random::Seed(7);
  engine_.emplace();
  auto input = std::make_unique<ScriptedInput>();
  // The engine takes ownership just below, so the plain pointer is taken before the move and lasts
  // until the next Load.
  input_ = input.get();
  engine_->AddModule<Input>(std::move(input));
  engine_->AddModule<UISystem>();
  engine_->AddModule<PhysicsWorld>();
  auto backend = std::make_unique<RecordingBackend>();
  sound_ = backend.get();
  engine_->AddModule<Audio>(std::move(backend));
  RegisterGameScene(*engine_);
  engine_->LoadSceneNow("Game");
  Frames();
}

void RunScene::Frames(int count, double seconds) { engine_->RunFrames(count, seconds); }

// Adding 0.5 rounds to the nearest frame; a plain cast would turn a quotient of 44.9999 into 44.
void RunScene::Seconds(double seconds) { Frames(static_cast<int>(seconds / kStep + 0.5)); }

void RunScene::Tap() {
  input_->Tap({static_cast<float>(Screen::Width()) / 2, static_cast<float>(Screen::Height()) / 2});
}

void RunScene::Click(std::string_view name) {
  auto* rect = Object(name).GetComponent<RectTransform>();
  ASSERT_NE(rect, nullptr) << name;
  input_->Tap(rect->ScreenRect().Center());
  Frames(2);
}

GameManager& RunScene::manager() {
  GameManager* manager = GameManager::instance.Get();
  EXPECT_NE(manager, nullptr);
  return *manager;
}

PlayerController& RunScene::bird() {
  GameObject* bird = engine_->FindWithTag("Player");
  EXPECT_NE(bird, nullptr);
  return *bird->GetComponent<PlayerController>();
}

Rigidbody2D& RunScene::body() { return *bird().gameObject().GetComponent<Rigidbody2D>(); }

GameObject& RunScene::Object(std::string_view name) {
  GameObject* object = engine_->Find(name);
  EXPECT_NE(object, nullptr) << name;
  return *object;
}

bool RunScene::Shown(std::string_view name) {
  std::vector<RectTransform*> rects;
  // true includes inactive objects, such as those of a hidden panel.
  engine_->FindObjectsOfType(rects, true);
  for (RectTransform* rect : rects) {
    if (rect->gameObject().Name() == name) return rect->gameObject().ActiveInHierarchy();
  }
  ADD_FAILURE() << "no UI object " << name;
  return false;
}

std::string RunScene::TextOf(std::string_view name) {
  std::vector<Text*> texts;
  engine_->FindObjectsOfType(texts, true);
  for (Text* text : texts) {
    if (text->gameObject().Name() == name) return text->GetText();
  }
  ADD_FAILURE() << "no text " << name;
  return {};
}

}  // namespace plumora::test
