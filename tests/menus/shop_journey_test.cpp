// The skin shop as a player uses it: taps on the skins and the buy panel, and the keys of a
// desktop player, played through the game binary.
#include <algorithm>
#include <string>

#include "journey.h"
#include "support/picture.h"

namespace plumora::test {
namespace {

using Shop = Journey;

constexpr const char* kFirstStart = "100000000000000";

// Skin 1, the ninja, costs 250 and has no wings of its own; it is a dark bird where the
// classic one is cream, so the run's picture shows which one flies.
TEST_F(Shop, BuyingASkinTakesItsPriceOnceSelectsItAndTheNextRunWearsIt) {
  StartWithCoins(1000);
  const std::string after = File("after.json");
  const ProcessResult run = Play("SkinShop", 150,
                                 "1 wait ClickedOnSkinButton.1\n"
                                 "+1 click ClickedOnSkinButton.1\n"
                                 "+1 wait buyButton\n"
                                 "+1 click buyButton\n"
                                 "+30 dump " + after + "\n"
                                 "# the skin now worn: another tap changes nothing\n"
                                 "+1 click ClickedOnSkinButton.1\n"
                                 "+20 click ClickedOnSkinButton.1\n");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(line["stored"]["currency"], 750);
  EXPECT_EQ(line["stored"]["unlockedSkins"], "110000000000000");
  EXPECT_EQ(line["stored"]["selectedSkin"], 1);

  const nlohmann::json dump = ReadDump(after);
  EXPECT_EQ(Visible(dump, "currencyText").value_or(nlohmann::json{})["text"], "750");
  EXPECT_EQ(Visible(dump, "unlockedSkinsText").value_or(nlohmann::json{})["text"], "2/15");
  EXPECT_FALSE(Visible(dump, "buyButton")) << "the panel closes with the purchase";
  EXPECT_TRUE(Visible(dump, "listLevel/1/SelectionMark")) << "the bought skin is selected";
  EXPECT_FALSE(Visible(dump, "listLevel/0/SelectionMark"));
  EXPECT_EQ(Visible(dump, "ClickedOnSkinButton.0/PriceTag/Label").value_or(nlohmann::json{})["text"], "CHOOSE");
  EXPECT_FALSE(Visible(dump, "ClickedOnSkinButton.1/PriceTag/Label")) << "no price on a skin the bird wears";

  // The same frame of two runs, in the bought skin and in the classic one: they differ only
  // where the bird is, and there the bought one is the darker bird.
  ASSERT_EQ(Play("Game", 3, "", {"--screenshot", File("worn.png")}).exitCode, 0);
  Store("selectedSkin", 0);
  ASSERT_EQ(Play("Game", 3, "", {"--screenshot", File("classic.png")}).exitCode, 0);
  const auto worn = ReadPicture(File("worn.png"));
  const auto classic = ReadPicture(File("classic.png"));
  ASSERT_TRUE(worn && classic);
  int left = worn->width, right = -1, top = worn->height, bottom = -1, changed = 0;
  float wornLuma = 0, classicLuma = 0;
  for (int y = 0; y < worn->height; ++y) {
    for (int x = 0; x < worn->width; ++x) {
      if (worn->At(x, y) == classic->At(x, y)) continue;
      left = std::min(left, x), right = std::max(right, x), top = std::min(top, y), bottom = std::max(bottom, y);
      ++changed;
      wornLuma += worn->At(x, y).Luma();
      classicLuma += classic->At(x, y).Luma();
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
    StartWithCoins(c.coins);
    const std::string dump = File("tapped.json");
    const ProcessResult run = Play("SkinShop", 40, "5 click ClickedOnSkinButton.1\n+20 dump " + dump + "\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(Visible(ReadDump(dump), "buyPanel/Panel/buyButton").has_value(), c.opens);
    EXPECT_EQ(Visible(ReadDump(dump), "buyPanelPriceSkin").value_or(nlohmann::json{{"text", ""}})["text"],
              c.opens ? "250" : "");
    EXPECT_EQ(run.err.find("Not Enough Money!") != std::string::npos, !c.opens) << run.err;
    // Opening the panel buys nothing.
    EXPECT_EQ(line["stored"]["currency"], c.coins);
    EXPECT_EQ(line["stored"]["unlockedSkins"], kFirstStart);
    EXPECT_EQ(line["stored"]["selectedSkin"], 0);
  }
}

// Escape closes the panel without buying; a second skin tapped after it is the one Enter
// buys, at its own price; Escape on the grid leaves the shop for the menu.
TEST_F(Shop, KeysCloseThePanelBuyTheSkinTappedLastAndLeave) {
  StartWithCoins(1000);
  const ProcessResult run = Play("SkinShop", 200,
                                 "1 wait ClickedOnSkinButton.1\n"
                                 "+1 click ClickedOnSkinButton.1\n"
                                 "+1 wait buyButton\n"
                                 "+1 key escape\n"
                                 "+20 click ClickedOnSkinButton.2\n"
                                 "+1 wait buyButton\n"
                                 "+1 key enter\n"
                                 "+30 dump " + File("bought.json") + "\n"
                                 "+1 key escape\n");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(line["stored"]["currency"], 1000 - 300);
  EXPECT_EQ(line["stored"]["unlockedSkins"], "101000000000000");
  EXPECT_EQ(line["stored"]["selectedSkin"], 2);
  EXPECT_TRUE(Visible(ReadDump(File("bought.json")), "listLevel/2/SelectionMark"));
  if (HasScene("Menu")) {
    EXPECT_EQ(line["scene"], "Menu");
  } else {
    EXPECT_EQ(line["scene"], "SkinShop");
    EXPECT_NE(run.err.find("scene: no scene named \"Menu\" is registered"), std::string::npos) << run.err;
  }
}

}  // namespace
}  // namespace plumora::test
