// Buying an upgrade through the game binary, and a purchase the game cannot keep.
#include <unistd.h>

#include <filesystem>
#include <string>

#include "support/journey.h"

namespace plumora::test {
namespace {

namespace fs = std::filesystem;

// Opens Burst Recharge Time (its next level costs 500) and presses its upgrade button.
constexpr const char* kBuyBurstRecharge = R"(
2   click ShowPowerUps.true
+15 click ClickPowerUpButton.3
+1  wait upgradeButton
+15 click upgradeButton
+15 dump {dir}/bought.json
)";

// The text of the widget whose path ends in `end`.
std::string TextAt(const nlohmann::json& dump, const std::string& end) {
  for (const nlohmann::json& widget : dump["widgets"]) {
    const std::string path = widget["path"];
    if (path.size() >= end.size() && path.compare(path.size() - end.size(), end.size(), end) == 0) return widget["text"];
  }
  ADD_FAILURE() << "no visible widget at " << end;
  return {};
}

TEST_F(Journey, AnUpgradeTakesItsPriceAndRaisesTheLevelInTheSaveFile) {
  Run(2, "");  // a first start makes the settings and the save file
  Store("currency", 2000);
  const GameRun bought = Run(90, kBuyBurstRecharge);
  EXPECT_EQ(bought.line["stored"]["currency"], 1500);
  EXPECT_EQ(PowerUpLevelInFile(Data(), 3), 1);
  const nlohmann::json dump = Dump("bought.json");
  EXPECT_EQ(Widget(dump, "currencyText")["text"], "1'500");
  EXPECT_EQ(Widget(dump, "upgradeCurrentLevel")["text"], "LV: 2");
  EXPECT_EQ(Widget(dump, "upgradeCost")["text"], "1'000");
  EXPECT_EQ(TextAt(dump, "ClickPowerUpButton.3/Level/Text"), "LV: 2");
  EXPECT_EQ(TextAt(dump, "ClickPowerUpButton.3/Value/Text"), "25sec");
}

TEST_F(Journey, AnUpgradeThatCannotBeKeptTakesNoCoinsAndTheMenuSaysProgressIsNotSaved) {
  Run(2, "");
  Store("currency", 700);
  std::vector<std::string> launcher;
  if (::geteuid() == 0) {
    // Permissions do not hold root back: the game runs as nobody beside files it may only read.
    if (!fs::exists("/usr/bin/setpriv")) GTEST_SKIP() << "running as root without setpriv to run the game as nobody";
    launcher = {"/usr/bin/setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"};
    // It reads its script from the journey's folder, writes its dumps there and its lock into the data.
    fs::permissions(Folder(), fs::perms::all);
    fs::permissions(Data(), fs::perms::all);
  } else {
    fs::permissions(Data() / "settings.db", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  }
  const GameRun refused = Run(90, std::string("1 dump {dir}/menu.json\n") + kBuyBurstRecharge, {}, launcher);
  const nlohmann::json menu = Dump("menu.json");
  ASSERT_TRUE(Visible(menu, "storageNotice"));
  EXPECT_EQ(Widget(menu, "storageNotice")["text"].get<std::string>().rfind("Progress is not being saved: ", 0), 0u);
  const nlohmann::json dump = Dump("bought.json");
  EXPECT_TRUE(Visible(dump, "upgradeFailed"));
  EXPECT_EQ(Widget(dump, "upgradeCurrentLevel")["text"], "LV: 1");
  EXPECT_EQ(Widget(dump, "currencyText")["text"], "700");
  EXPECT_EQ(refused.line["stored"]["currency"], 700) << "no coins went, not even in memory";
  EXPECT_EQ(PowerUpLevelInFile(Data(), 3), 0);
}

}  // namespace
}  // namespace plumora::test
