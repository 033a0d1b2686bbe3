#include "scenes/menu/menu_scene.h"

#include "common/persistent_managers.h"
#include "common/scene_names.h"
#include "menus/menu_banner.h"
#include "menus/review_reminder.h"
#include "menus/ui_manager.h"
#include "platform/core/engine.h"
#include "scenes/kit/layout.h"
#include "scenes/kit/screen_keys.h"
#include "scenes/kit/warm_up.h"
#include "scenes/menu/menu_parts.h"
#include "scenes/shop/shop_scene.h"

namespace plumora {

namespace {

void BuildMenu(Engine& engine) {
  // Every part is wired before any of them is created, as a scene file would be.
  Engine::BuildScope build(engine);
  EnsurePersistentManagers(engine);
  menu_scene::BuildSky(engine);
  Transform& canvas = kit::BuildCanvas(engine);
  auto* ui = canvas.gameObject().AddComponent<UIManager>();
  auto* keys = canvas.gameObject().AddComponent<kit::ScreenKeys>();
  // The menu's loads are the ones the review question counts.
  auto* reminder = engine.CreateObject("ReviewReminder")->AddComponent<ReviewReminder>();
  // Later builders lie over earlier ones, and their keys come first.
  menu_scene::BuildHome(engine, canvas, *ui, *keys);
  menu_scene::BuildSettings(canvas, *ui, *keys);
  menu_scene::BuildPowerUps(engine, canvas, *ui, *keys);
  menu_scene::BuildQuestions(canvas, *ui, *reminder, *keys);
  menu_scene::BuildCoinCounter(canvas, *ui);
  canvas.gameObject().AddComponent<MenuBanner>();
  // While the player looks at the menu, the shop's pictures get ready, so opening it shows
  // the grid as fast as a second visit does.
  kit::AddWarmUp(canvas, SkinShopWarmUp);
}

}  // namespace

void RegisterMenuScene(Engine& engine) { engine.RegisterScene(scenes::kMenu, BuildMenu); }

}  // namespace plumora
