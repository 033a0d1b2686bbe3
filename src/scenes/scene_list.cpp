#include "scenes/scene_list.h"

#include "scenes/empty_scene.h"
#include "scenes/gallery/gallery_scene.h"
#include "scenes/game/game_scene.h"
#include "scenes/shop/shop_scene.h"
#include "scenes/tutorial/tutorial_scene.h"

namespace plumora {

void RegisterScenes(Engine& engine) {
  RegisterEmptyScene(engine);
  RegisterGalleryScene(engine);
  RegisterGameScene(engine);
  RegisterSkinShopScene(engine);
  RegisterTutorialScene(engine);
}

}  // namespace plumora
