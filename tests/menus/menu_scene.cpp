#include "menus/menu_scene.h"

#include "common/settings_keys.h"
#include "menus/ui_manager.h"
#include "platform/log/log.h"
#include "platform/script/input_actions.h"
#include "platform/storage/stored_settings.h"

namespace plumora::test {

void MenuScene::SetUp() {
  // Tests load the menu again and again: the review question would come at every fifth load.
  StoredSettings::Set(keys::reviewed, 1);
  Load();
}

void MenuScene::Load() {
  Restart();
  Log::ClearCapture();
  LoadScene("Menu");
}

void MenuScene::Press(std::string_view name) {
  const ActionResult pressed = engine().GetModule<InputActions>()->Click(name);
  ASSERT_TRUE(pressed.Ok()) << name << ": " << pressed.error;
  Frames(2);
}

void MenuScene::Key(plumora::Key key) {
  engine().GetModule<InputActions>()->TapKey(key);
  Frames(2);
}

UIManager& MenuScene::ui() {
  UIManager* ui = UIManager::instance.Get();
  EXPECT_NE(ui, nullptr);
  return *ui;
}

}  // namespace plumora::test
