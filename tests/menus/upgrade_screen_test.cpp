// The power-up upgrade screen of the menu: its rows, its detail panel and buying a level.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "common/settings_keys.h"
#include "support/journey.h"
#include "menus/menu_scene.h"
#include "menus/power_up_set_sprites.h"
#include "menus/ui_manager.h"
#include "platform/anim/animator.h"
#include "platform/render/sprite.h"
#include "platform/storage/stored_settings.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/spark_burst.h"
#include "platform/ui/text.h"
#include "progress/power_ups_manager.h"
#include "run/burst_slider.h"

namespace plumora::test {
namespace {

// Buttons are pressed by name, some with an argument after a dot, and results are read from named
// objects or from a row's children. A row is addressed by child position: 2 is the level tag, 3
// the value tag and 4 the max mark, so reordering a row's children breaks these helpers.
class UpgradeScreen : public MenuScene {
 protected:
  /// Opens power-up `idx` with `coins` to spend.
  void Open(int idx, int coins) {
    // The coins are stored before the scene loads, so anything the menu reads at its start already
    // sees this balance.
    StoredSettings::Set(keys::currency, coins);
    Load();
    Press("ShowPowerUps.true");
    // The last rows are below the fold: the list is scrolled to its end, as a player would.
    if (idx >= 6) List().SetVerticalNormalizedPosition(0);
    Press("ClickPowerUpButton." + std::to_string(idx));
    // A fatal assertion returns from this helper only; the calling test goes on with its own
    // checks.
    ASSERT_TRUE(Shown("powerUpOptionPanel"));
  }
  void Buy() { Press("upgradeButton"); }
  // Content_Directory holds the rows; the scroll view sits on its parent.
  ScrollView& List() { return *ui().Content_Directory->transform().Parent()->gameObject().GetComponent<ScrollView>(); }

  /// The text of part `part` (the level or value tag) of row `row`.
  std::string RowText(int row, int part) {
    // The tag itself carries no text: the Text component is on its first child.
    Transform& parts = ui().Content_Directory->transform().Child(row).Child(part);
    return parts.Child(0).gameObject().GetComponent<Text>()->GetText();
  }
  bool RowMaxMark(int row) { return ui().Content_Directory->transform().Child(row).Child(4).gameObject().ActiveSelf(); }
  float PanelHeight() { return ui().powerUpOptionBackground->Size().y; }
};

TEST(UpgradeValueText, ShowsFractionsAsPercentAndTheUnitRightAfter) {
  struct Case {
    float value;
    const char* unit;
    const char* shown;
  };
  // A "%" value is a fraction times 100, so 0.15 shows as 15%; other units keep the number as it
  // is. The last case needs rounding to a whole number and all seven digits, with no exponent:
  // 1234567.8 becomes 1234568.
  for (const Case& c : {Case{0.1f, "%", "10%"}, Case{0.15f, "%", "15%"}, Case{0.75f, "%", "75%"},
                        Case{2.5f, "sec", "2.5sec"}, Case{30, "sec", "30sec"}, Case{3000, "POW", "3000POW"},
                        Case{0, "Falps", "0Falps"}, Case{1234567.8f, "POW", "1234568POW"}}) {
    EXPECT_EQ(UIManager::ValueText(c.value, c.unit), c.shown) << c.value << c.unit;
  }
}

TEST_F(UpgradeScreen, EachRowShowsItsPowerUpAtItsLevel) {
  Press("ShowPowerUps.true");
  EXPECT_TRUE(Shown("powerUpsScrollPanel"));
  struct Case {
    int row;
    const char* value;
  };
  // These four rows cover the four units. A fresh power-up already reads "LV: 1", because the
  // shown level is the stored one plus one.
  for (const Case& c : {Case{0, "3sec"}, Case{1, "20%"}, Case{2, "3000POW"}, Case{7, "3Falps"}}) {
    EXPECT_EQ(RowText(c.row, 2), "LV: 1") << c.row;
    EXPECT_EQ(RowText(c.row, 3), c.value) << c.row;
    EXPECT_FALSE(RowMaxMark(c.row));
  }
  Press("ShowPowerUps.false");
  EXPECT_FALSE(Shown("powerUpsScrollPanel"));
}

TEST_F(UpgradeScreen, TheButtonShowsWhenTheCoinsCoverThePriceWhichShowsAnyway) {
  struct Case {
    int idx;
    int coins;
    const char* cost;
    bool button;
  };
  // 500 coins against a price of 500 is the boundary that still shows the button, and 499 is the
  // first that hides it. Prices from a thousand up carry an apostrophe as separator. Each case
  // goes through Open, which loads the scene again, so no panel state carries over.
  for (const Case& c : {Case{0, 500, "500", true}, Case{0, 499, "500", false}, Case{2, 1500, "1'500", true},
                        Case{2, 0, "1'500", false}}) {
    Open(c.idx, c.coins);
    EXPECT_EQ(TextOf("upgradeCost"), c.cost);
    EXPECT_TRUE(Shown("CostObject"));
    EXPECT_TRUE(Shown("bottomSection"));
    EXPECT_FALSE(Shown("maxLevelImage"));
    EXPECT_EQ(Shown("upgradeButtonObject"), c.button) << c.idx << " with " << c.coins;
    // 600 is the panel's height while it has its bottom section; at the top level it drops to 500.
    EXPECT_EQ(PanelHeight(), 600);
    EXPECT_EQ(TextOf("upgradeCurrentLevel"), "LV: 1");
    EXPECT_EQ(TextOf("upgradeNextLevel"), "LV: 2");
  }
}

TEST_F(UpgradeScreen, BuyingTakesThePriceOnceAndRaisesTheLevelEverywhere) {
  Open(3, 1200);  // Burst Recharge Time: 30 s, 500 coins to 25 s
  EXPECT_EQ(TextOf("upgradeCurrentValue"), "30sec");
  EXPECT_EQ(TextOf("upgradeNextValue"), "25sec");
  Buy();
  // 1200 - 500 = 700. The stored balance and the label are checked separately, since either could
  // be left behind.
  EXPECT_EQ(StoredSettings::Get(keys::currency), 700);
  EXPECT_EQ(TextOf("currencyText"), "700");
  // Levels count from 0 in the table and in the file, so the 1 here is the "LV: 2" on the panel.
  EXPECT_EQ(PowerUpsManager::Instance()->GetPowerUp(3)->currentLevel, 1);
  EXPECT_EQ(PowerUpLevelInFile(DataDir(), 3), 1);
  EXPECT_EQ(TextOf("upgradeCurrentLevel"), "LV: 2");
  EXPECT_EQ(TextOf("upgradeCurrentValue"), "25sec");
  // The panel has moved on to the next purchase, so it shows the price of the step after the one
  // just bought.
  EXPECT_EQ(TextOf("upgradeCost"), "1'000");
  EXPECT_FALSE(Shown("upgradeButtonObject")) << "700 coins do not cover 1000";
  // The row in the list behind the panel must follow as well, not just the panel.
  EXPECT_EQ(RowText(3, 2), "LV: 2");
  EXPECT_EQ(RowText(3, 3), "25sec");
  EXPECT_EQ(Played("powerUpUpgrade"), 1);
  EXPECT_EQ(ui().powerUpUpgradeAnimator->CurrentStateName(), "Upgrade");
  EXPECT_TRUE(ui().particleSystemUpgrade->IsPlaying());

  Load();  // the next start reads the level back from the file
  EXPECT_EQ(PowerUpsManager::Instance()->GetPowerUp(3)->currentLevel, 1);
}

TEST_F(UpgradeScreen, TheRunShowsTheBoughtLevelsOfSlowMotionAndBurstPower) {
  // The 2000 coins pay for both purchases exactly: the first leaves 1500, which is the whole price
  // of the second.
  Open(0, 500 + 1500);  // Slow motion: 500 coins to level 2
  Buy();
  Press("ShowPowerUpOption.false");
  Press("ClickPowerUpButton.2");  // Burst Power: 1500 coins to level 2
  Buy();
  LoadScene("Game");
  // A missing image or sprite gives an empty name, so the comparison fails with a readable message
  // instead of dereferencing null.
  const auto picture = [](const Ref<Image>& image) {
    const Sprite* sprite = image ? image->GetSprite() : nullptr;
    return sprite != nullptr ? sprite->Name() : std::string();
  };
  const auto* levels = engine().FindObjectOfType<PowerUpSetSprites>();
  ASSERT_NE(levels, nullptr);
  // The number at the end of a picture's name is the level counted from 0: one purchase gives _1,
  // and the recharge that was not bought stays at _0.
  EXPECT_EQ(picture(levels->slowMotionImage), "art/ui/powerups/slow_motion_time_1.svg");
  EXPECT_EQ(picture(levels->burstFrontImage), "art/ui/powerups/burst_power_1.svg");
  EXPECT_EQ(picture(Object("burstSlider").GetComponent<BurstSlider>()->burstSlider),
            "art/ui/powerups/burst_recharge_0.svg")
      << "recharge was not bought";
}

TEST_F(UpgradeScreen, TheLastLevelShowsTheMaxLevelLookWhateverTheCoins) {
  // 1000 + 2500 = 3500, so two purchases leave exactly 0 coins and reach level 3 as shown.
  Open(6, 3500);  // Gold Magnet: 1000, then 2500 to its top level
  Buy();
  Buy();
  EXPECT_EQ(StoredSettings::Get(keys::currency), 0);
  EXPECT_TRUE(Shown("maxLevelImage"));
  EXPECT_FALSE(Shown("CostObject"));
  EXPECT_FALSE(Shown("upgradeButtonObject"));
  EXPECT_FALSE(Shown("bottomSection"));
  EXPECT_EQ(PanelHeight(), 500);
  EXPECT_EQ(TextOf("upgradeCurrentLevel"), "LV: 3");
  EXPECT_TRUE(RowMaxMark(6));

  // With this many coins a missing button can only come from the top level, not from the price.
  // The panel is closed and opened again so that it is worked out afresh with the new balance.
  StoredSettings::Set(keys::currency, 100000);
  Press("ShowPowerUpOption.false");
  Press("ClickPowerUpButton.6");  // still scrolled to the end
  EXPECT_FALSE(Shown("upgradeButtonObject"));
  EXPECT_EQ(PanelHeight(), 500);
  Press("ShowPowerUpOption.false");
  // Another power-up, still below its top level, shares the same panel, so the height of 500 must
  // not stick.
  Press("ClickPowerUpButton.5");
  EXPECT_EQ(PanelHeight(), 600) << "the next panel opens at its full height";
}

TEST_F(UpgradeScreen, ALevelThatCannotBeSavedCostsNothingAndSaysSo) {
  Open(0, 800);
  // The data directory goes: the file cannot be replaced.
  std::filesystem::remove_all(DataDir());
  // A plain file now stands at the directory's path, so nothing can be written beneath it. The
  // temporary stream closes at the end of the statement, before the purchase.
  std::ofstream(DataDir()) << "not a directory";
  Buy();
  EXPECT_EQ(StoredSettings::Get(keys::currency), 800);
  EXPECT_EQ(TextOf("currencyText"), "800");
  // The level in memory must stay at 0 too, or the run would use a level that was neither paid for
  // nor saved.
  EXPECT_EQ(PowerUpsManager::Instance()->GetPowerUp(0)->currentLevel, 0);
  EXPECT_TRUE(Shown("upgradeFailed"));
  EXPECT_EQ(TextOf("upgradeCurrentLevel"), "LV: 1");
  EXPECT_EQ(Played("powerUpUpgrade"), 0);
  // The plain file has to go before a directory can be made at the same path; this leaves the data
  // directory in place, though empty, for whatever runs next.
  std::filesystem::remove(DataDir());
  std::filesystem::create_directories(DataDir());
}

}  // namespace
}  // namespace plumora::test
