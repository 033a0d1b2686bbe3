/*
 * Opens the skin shop for a test and gives it handles on what the shop built. Both ways of opening
 * restart the engine, empty the captured log and load the scene; the one with a catalogue puts its
 * own progress store in place before the load. The lookups go by skin ID under the list, so they
 * need an opened shop.
 */
#include "shop_scene.h"

#include <algorithm>
#include <string>

#include "menus/skin_shop.h"
#include "platform/core/engine.h"
#include "platform/log/log.h"
#include "platform/ui/text.h"
#include "progress/main_game_manager.h"

namespace plumora::test {

void ShopScene::Open() {
  Restart();
  Log::ClearCapture();
  LoadScene("SkinShop");
}

void ShopScene::Open(std::vector<Skin> skins) {
  Restart();
  {
    // The store a first scene would have made, on the test's catalogue; it outlives the load.
    Engine::BuildScope build(engine());
    auto* store = engine().CreateObject("MainGameManager")->AddComponent<MainGameManager>();
    store->skins = std::move(skins);
    store->levels = LoadLevels();
  }
  // Emptied after the store is set up, so a test's log checks see only what came from loading the
  // shop onwards.
  Log::ClearCapture();
  LoadScene("SkinShop");
}

SkinShop& ShopScene::shop() { return *engine().FindObjectOfType<SkinShop>(); }

GameObject& ShopScene::SkinButton(int id) {
  Transform* button = Object("listLevel").transform().Find(std::to_string(id));
  EXPECT_NE(button, nullptr) << id;
  return button->gameObject();
}

Text& ShopScene::Label(int id) {
  const std::string path = "ClickedOnSkinButton." + std::to_string(id) + "/PriceTag/Label";
  return *SkinButton(id).transform().Find(path)->gameObject().GetComponent<Text>();
}

bool ShopScene::Marked(int id) { return SkinButton(id).transform().Find("SelectionMark")->gameObject().ActiveSelf(); }

std::vector<Skin> Skins(int count, std::vector<int> unlocked) {
  const std::vector<Skin> art = LoadSkins();
  std::vector<Skin> skins;
  for (int i = 0; i < count; ++i) {
    // The art repeats once `count` passes it, while prices keep rising: with 15 skins of art, skin
    // 17 looks like skin 2 and costs 1800.
    Skin skin = art[static_cast<std::size_t>(i) % art.size()];
    skin.cost = 100 * (i + 1);
    skin.unlocked = std::find(unlocked.begin(), unlocked.end(), i) != unlocked.end();
    skins.push_back(skin);
  }
  return skins;
}

}  // namespace plumora::test
