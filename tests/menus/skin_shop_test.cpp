// The skin shop's rules on its real scene: prices, the grid, the counter, buying and choosing.
#include <gtest/gtest.h>

#include <string>

#include "common/settings_keys.h"
#include "menus/skin_shop.h"
#include "platform/core/engine.h"
#include "platform/log/log.h"
#include "platform/render/renderer.h"
#include "platform/render/texture_cache.h"
#include "platform/storage/stored_settings.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "shop_scene.h"

namespace plumora::test {
namespace {

// The catalogue's frog costs 500 and its ghost 1500: the label's size shrinks by two for
// each character of the grouped price.
TEST_F(ShopScene, APriceIsGroupedAndSizedByItsLength) {
  Open();
  struct Case {
    int id;
    const char* text;
    int size;
  };
  for (const Case c : {Case{4, "500", 39}, Case{9, "1'500", 35}, Case{14, "7'500", 35}}) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(Label(c.id).GetText(), c.text);
    EXPECT_EQ(Label(c.id).FontSize(), c.size);
  }
}

TEST_F(ShopScene, SevenSkinsFillThreeRowsOfThreeColumnsPinnedToTheListsTop) {
  Open(Skins(7));
  struct Place {
    float anchorX;
    float x;
    float rows;  // y in row heights
  };
  const float inset = shop().xDisplacement;
  const Place places[] = {{0, inset, -0.5f}, {0.5f, 0, -0.5f}, {1, -inset, -0.5f}, {0, inset, -1.5f},
                          {0.5f, 0, -1.5f},  {1, -inset, -1.5f}, {0, inset, -2.5f}};
  for (int id = 0; id < 7; ++id) {
    SCOPED_TRACE(id);
    const auto& rect = *SkinButton(id).GetComponent<RectTransform>();
    EXPECT_EQ(rect.anchorMin, (Vec2{places[id].anchorX, 1}));
    EXPECT_EQ(rect.anchorMax, rect.anchorMin);
    EXPECT_FLOAT_EQ(rect.anchoredPosition.x, places[id].x);
    EXPECT_FLOAT_EQ(rect.anchoredPosition.y, places[id].rows * shop().yDisplacement);
  }
  EXPECT_FLOAT_EQ(Object("listLevel").GetComponent<RectTransform>()->Size().y, 3 * shop().yDisplacement);
}

TEST_F(ShopScene, BuyingOneOfTwentyCountsItSelectsItAtOnceAndFreesTheOldOne) {
  StoredSettings::Set(keys::currency, 10'000);
  Open(Skins(20, {0, 4, 7}));
  EXPECT_EQ(TextOf("unlockedSkinsText"), "3/20");
  EXPECT_EQ(TextOf("currencyText"), "10'000");
  EXPECT_TRUE(Marked(0));
  EXPECT_FALSE(Label(0).gameObject().ActiveSelf()) << "the worn skin shows its mark, not a label";
  EXPECT_EQ(Label(4).GetText(), "CHOOSE");

  Click("ClickedOnSkinButton.5");
  EXPECT_EQ(TextOf("buyPanelPriceSkin"), "600") << "the panel's price is not grouped";
  Click("buyButton");
  EXPECT_FALSE(Shown("buyPanel"));
  EXPECT_EQ(TextOf("unlockedSkinsText"), "4/20");
  EXPECT_EQ(TextOf("currencyText"), "9'400");
  EXPECT_EQ(StoredSettings::Get(keys::currency), 9'400);
  EXPECT_EQ(StoredSettings::Get(keys::unlockedSkins), "10001101000000000000");
  EXPECT_EQ(StoredSettings::Get(keys::selectedSkin), 5);
  EXPECT_TRUE(Marked(5));
  EXPECT_FALSE(Marked(0));
  Text& freed = Label(0);
  EXPECT_TRUE(freed.gameObject().ActiveSelf());
  EXPECT_EQ(freed.GetText(), "CHOOSE");
  EXPECT_EQ(freed.FontSize(), 30);
  EXPECT_EQ(freed.GetColor(), SkinShop::kChooseColor);
  EXPECT_FLOAT_EQ(freed.rectTransform().anchoredPosition.x, 32);
  EXPECT_EQ(Played("buyBird_Sfx"), 1);
}

// Each tap on an affordable locked skin rewires the confirm button, so only the skin
// tapped last is bought, at its own price.
TEST_F(ShopScene, TappingLockedAThenLockedBThenConfirmingBuysOnlyB) {
  StoredSettings::Set(keys::currency, 1000);
  Open(Skins(6));
  shop().ClickedOnSkinButton(2, SkinButton(2));
  shop().ClickedOnSkinButton(3, SkinButton(3));
  Click("buyButton");
  EXPECT_EQ(StoredSettings::Get(keys::currency), 1000 - 400);
  EXPECT_EQ(StoredSettings::Get(keys::unlockedSkins), "100100");
  EXPECT_EQ(StoredSettings::Get(keys::selectedSkin), 3);
  EXPECT_EQ(TextOf("unlockedSkinsText"), "2/6");
}

TEST_F(ShopScene, TappingTheWornSkinOnlyClicksAndTappingAnotherUnlockedOneChoosesIt) {
  Open(Skins(6, {0, 1}));
  Click("ClickedOnSkinButton.0");
  EXPECT_EQ(Played("ui_sound"), 1);
  EXPECT_FALSE(Shown("buyPanel"));
  EXPECT_TRUE(Marked(0));
  EXPECT_EQ(StoredSettings::Get(keys::selectedSkin), 0);

  Click("ClickedOnSkinButton.1");
  EXPECT_EQ(Played("ui_sound"), 2);
  EXPECT_TRUE(Marked(1));
  EXPECT_FALSE(Marked(0));
  EXPECT_EQ(Label(0).GetText(), "CHOOSE");
  EXPECT_EQ(StoredSettings::Get(keys::selectedSkin), 1);
  EXPECT_EQ(StoredSettings::Get(keys::unlockedSkins), "110000") << "choosing buys nothing";
}

// Half a second of the menu gets the shop's pictures ready: its first drawn frame rasterises
// none of the 15 skins, their cards and price coins (only the odd icon of its header and the
// selection mark, which springs up from small).
TEST_F(ShopScene, TheMenuWarmsTheShopsPicturesForItsFirstFrame) {
  Restart();
  Renderer& renderer = *engine().GetModule<Renderer>();
  renderer.RequestPicture();  // the menu as a player sees it, then half a second of it
  LoadScene("Menu");
  Frames(30, 1.0 / 60);
  EXPECT_EQ(renderer.WarmUpLeft(), 0u);
  const int before = renderer.Textures().SpriteRasterCount();
  LoadScene("SkinShop");
  renderer.RequestPicture();
  Frames(1, 1.0 / 60);
  ASSERT_EQ(renderer.DrawnFrames(), 2);
  EXPECT_LE(renderer.Textures().SpriteRasterCount() - before, 2);
}

}  // namespace
}  // namespace plumora::test
