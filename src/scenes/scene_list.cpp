/*
 * Registers the game's scenes by calling each scene's own register function with the same engine.
 * A new scene needs its header included here and its call added to RegisterScenes to be registered
 * along with the others.
 */
#include "scenes/scene_list.h"

#include "scenes/empty_scene.h"
#include "scenes/gallery/gallery_scene.h"
#include "scenes/game/game_scene.h"
#include "scenes/leaderboard/leaderboard_scene.h"
#include "scenes/level_selector/level_selector_scene.h"
#include "scenes/levels/level_scene.h"
#include "scenes/menu/menu_scene.h"
#include "scenes/shop/shop_scene.h"
#include "scenes/tutorial/tutorial_scene.h"

namespace plumora {

void RegisterScenes(Engine& engine) {
  RegisterEmptyScene(engine);
  RegisterGalleryScene(engine);
  RegisterGameScene(engine);
  RegisterMenuScene(engine);
  RegisterLevelSelectorScene(engine);
  RegisterLevelScenes(engine);
  RegisterSkinShopScene(engine);
  RegisterTutorialScene(engine);
  RegisterLeaderboardScene(engine);
}

}  // namespace plumora
