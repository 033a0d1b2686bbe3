// The skin shop as a player uses it: taps on the skins and the buy panel, and the keys of a
// desktop player, played through the game binary.
#include <algorithm>
#include <string>

#include "support/journey.h"
#include "support/picture.h"

namespace plumora::test {
namespace {

using Shop = Journey;

constexpr const char* kFirstStart = "100000000000000";
const std::vector<std::string> kShop{"--scene", "SkinShop"};

// Skin 1, the ninja, costs 250 and has no wings of its own; it is a dark bird where the
// classic one is cream, so the run's picture shows which one flies.
TEST_F(Shop, BuyingASkinTakesItsPriceOnceSelectsItAndTheNextRunWearsIt) {
  Store("currency", 1000);
  const GameRun run = Run(150, R"(
1  wait ClickedOnSkinButton.1
+1 click ClickedOnSkinButton.1
+1 wait buyButton
+1 click buyButton
+30 dump {dir}/after.json
# the skin now worn: more taps change nothing
+1 click ClickedOnSkinButton.1
+20 click ClickedOnSkinButton.1
)",
                          kShop);
  EXPECT_EQ(run.line["stored"]["currency"], 750);
  EXPECT_EQ(run.line["stored"]["unlockedSkins"], "110000000000000");
  EXPECT_EQ(run.line["stored"]["selectedSkin"], 1);

  const nlohmann::json after = Dump("after.json");
  EXPECT_EQ(Widget(after, "currencyText")["text"], "750");
  EXPECT_EQ(Widget(after, "unlockedSkinsText")["text"], "2/15");
  EXPECT_FALSE(Visible(after, "buyButton")) << "the panel closes with the purchase";
  EXPECT_TRUE(Visible(after, "listLevel/1/SelectionMark")) << "the bought skin is selected";
  EXPECT_FALSE(Visible(after, "listLevel/0/SelectionMark"));
  EXPECT_EQ(Widget(after, "ClickedOnSkinButton.0/PriceTag/Label")["text"], "CHOOSE");
  EXPECT_FALSE(Visible(after, "ClickedOnSkinButton.1/PriceTag/Label")) << "no price on a skin the bird wears";

  // The same frame of two runs, in the bought skin and in the classic one: they differ only
  // where the bird is, and there the bought one is the darker bird.
  const std::string worn = (Folder() / "worn.png").string();
  const std::string classic = (Folder() / "classic.png").string();
  Run(3, "", {"--scene", "Game", "--screenshot", worn});
  Store("selectedSkin", 0);
  Run(3, "", {"--scene", "Game", "--screenshot", classic});
  const auto a = ReadPicture(worn);
  const auto b = ReadPicture(classic);
  ASSERT_TRUE(a && b);
  int left = a->width, right = -1, top = a->height, bottom = -1, changed = 0;
  float wornLuma = 0, classicLuma = 0;
  for (int y = 0; y < a->height; ++y) {
    for (int x = 0; x < a->width; ++x) {
      if (a->At(x, y) == b->At(x, y)) continue;
      left = std::min(left, x), right = std::max(right, x), top = std::min(top, y), bottom = std::max(bottom, y);
      ++changed;
      wornLuma += a->At(x, y).Luma();
      classicLuma += b->At(x, y).Luma();
    }
  }
  ASSERT_GT(changed, 2000) << "the bird's body changed";
  EXPECT_LT(right - left, 200) << "only the bird changed: " << left << ".." << right;
  EXPECT_LT(bottom - top, 200) << "only the bird changed: " << top << ".." << bottom;
  const auto pixels = static_cast<float>(changed);
  EXPECT_LT(wornLuma / pixels, classicLuma / pixels - 40);
}

TEST_F(Shop, ThePanelOpensWithThePriceInCoinsAndNotWithOneCoinLess) {
  struct Case {
    int coins;
    bool opens;
  };
  for (const Case c : {Case{249, false}, Case{250, true}}) {
    SCOPED_TRACE(c.coins);
    std::filesystem::remove_all(Data());
    Store("currency", c.coins);
    const GameRun run = Run(40, "5 click ClickedOnSkinButton.1\n+20 dump {dir}/tapped.json\n", kShop);
    const nlohmann::json tapped = Dump("tapped.json");
    EXPECT_EQ(Visible(tapped, "buyPanel/Panel/buyButton"), c.opens);
    if (c.opens) {
      EXPECT_EQ(Widget(tapped, "buyPanelPriceSkin")["text"], "250");
    }
    EXPECT_EQ(run.process.err.find("Not Enough Money!") != std::string::npos, !c.opens) << run.process.err;
    // Opening the panel buys nothing.
    EXPECT_EQ(run.line["stored"]["currency"], c.coins);
    EXPECT_EQ(run.line["stored"]["unlockedSkins"], kFirstStart);
    EXPECT_EQ(run.line["stored"]["selectedSkin"], 0);
  }
}

// Escape closes the panel without buying; a second skin tapped after it is the one Enter
// buys, at its own price; Escape on the grid leaves the shop for the menu.
TEST_F(Shop, KeysCloseThePanelBuyTheSkinTappedLastAndLeave) {
  Store("currency", 1000);
  const GameRun run = Run(200, R"(
1  wait ClickedOnSkinButton.1
+1 click ClickedOnSkinButton.1
+1 wait buyButton
+1 key escape
+20 click ClickedOnSkinButton.2
+1 wait buyButton
+1 key enter
+30 dump {dir}/bought.json
+1 key escape
)",
                          kShop);
  EXPECT_EQ(run.line["stored"]["currency"], 1000 - 300);
  EXPECT_EQ(run.line["stored"]["unlockedSkins"], "101000000000000");
  EXPECT_EQ(run.line["stored"]["selectedSkin"], 2);
  EXPECT_TRUE(Visible(Dump("bought.json"), "listLevel/2/SelectionMark"));
  EXPECT_EQ(run.line["scene"], "Menu");
}

}  // namespace
}  // namespace plumora::test
