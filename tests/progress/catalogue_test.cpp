/*
 * Checks the catalogues of skins, levels and power-up pictures twice over: the shipped files must
 * be complete and consistent with the art and the power-up table, and a broken file must yield an
 * empty list plus a single log line. The broken files are written into a temporary directory and
 * loaded by path, while the shipped ones are loaded without an argument.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/core/assets.h"
#include "platform/log/log.h"
#include "progress/catalogue.h"
#include "support/temp_dir.h"

namespace plumora {
namespace {

// The prefix is tested first, so a path outside art/ fails without being read.
bool IsArt(const SpriteAsset& sprite) {
  return sprite.starts_with("art/") &&
         Assets::Read(sprite).has_value();
}

TEST(Catalogues, ShippedSkinsHaveTheirArtAndTheDefaultSkinIsFree) {
  std::vector<Skin> skins = LoadSkins();
  ASSERT_GE(skins.size(), 12u);
  // Skin 0 is what "selectedSkin" reads on a first start, so it must be the player's already.
  EXPECT_TRUE(skins[0].unlocked);
  EXPECT_EQ(skins[0].cost, 0);
  for (const Skin& skin : skins) {
    SCOPED_TRACE(skin.complete);
    EXPECT_TRUE(IsArt(skin.complete));
    EXPECT_TRUE(IsArt(skin.dead_complete));
    // Wings are optional, but a path that is given must lead to real art.
    EXPECT_TRUE(skin.wings.empty() || IsArt(skin.wings));
    EXPECT_TRUE(skin.unlocked || skin.cost > 0) << "a locked skin has a price";
  }
}

TEST(Catalogues, ShippedLevelsStartWithTheFirstOneOpen) {
  std::vector<Level> levels = LoadLevels();
  ASSERT_GE(levels.size(), 12u);
  EXPECT_TRUE(levels[0].unlocked);
  for (const Level& level : levels) {
    EXPECT_FALSE(level.levelDescription.empty());
    EXPECT_FALSE(level.levelDone);
  }
}

TEST(Catalogues, ShippedPowerUpPicturesCoverEveryLevel) {
  std::vector<PowerUpSprites> sprites = LoadPowerUpSprites();
  const PowerUpData& table = FirstStartPowerUps();
  // Stops the test on a mismatch, since the loop uses one index for both lists.
  ASSERT_EQ(sprites.size(), table.powerUps.size());
  for (std::size_t i = 0; i < sprites.size(); ++i) {
    SCOPED_TRACE(table.powerUps[i].title);
    EXPECT_EQ(sprites[i].sprites.size(), table.powerUps[i].powerUpValues.size());
    for (const SpriteAsset& sprite : sprites[i].sprites) EXPECT_TRUE(IsArt(sprite)) << sprite;
  }
}

TEST(Catalogues, AnUnusableFileGivesAnEmptyCatalogueAndOneErrorLine) {
  // Holds the fields without braces, so that a case can append to them. The misspelt key is thus
  // the only thing wrong in its case.
  const char* valid = R"("cost": 5, "unlocked": false, "complete": "a.svg", "dead_complete": "b.svg")";
  const std::vector<std::pair<const char*, std::string>> cases = {
      {"not JSON", "{skins: ["},
      {"misspelt key", std::string(R"({"skins": [{)") + valid + R"(, "wigns": "c.svg"}]})"},
      {"missing key", R"({"skins": [{"cost": 5, "unlocked": false, "complete": "a.svg"}]})"},
      {"wrong type", R"({"skins": [{"cost": "5", "unlocked": false, "complete": "a.svg", "dead_complete": "b.svg"}]})"},
      {"negative cost",
       R"({"skins": [{"cost": -5, "unlocked": false, "complete": "a.svg", "dead_complete": "b.svg"}]})"},
      {"not a list", std::string(R"({"skins": {)") + valid + "}}"},
      {"another catalogue", R"({"levels": []})"},
  };
  test::TempDir dir;
  for (const auto& [name, content] : cases) {
    SCOPED_TRACE(name);
    // The temporary stream closes at the end of this statement, so the text is on disk before
    // LoadSkins opens the file.
    std::ofstream(dir / "skins.json", std::ios::trunc) << content;
    Log::ClearCapture();
    EXPECT_TRUE(LoadSkins((dir / "skins.json").string()).empty());
    ASSERT_EQ(Log::Captured().size(), 1u);
    EXPECT_TRUE(Log::Captured()[0].text.starts_with("progress: catalogue " + (dir / "skins.json").string()));
  }
  Log::ClearCapture();
  EXPECT_TRUE(LoadSkins((dir / "missing.json").string()).empty());
  EXPECT_EQ(Log::Captured().size(), 1u);

  // The same fields load when nothing is wrong with them, which shows that the cases above failed
  // for their own reason. The absent wings are simply empty.
  std::ofstream(dir / "skins.json", std::ios::trunc) << std::string(R"({"skins": [{)") + valid + "}]}";
  std::vector<Skin> one = LoadSkins((dir / "skins.json").string());
  ASSERT_EQ(one.size(), 1u);
  EXPECT_EQ(one[0].cost, 5);
  EXPECT_TRUE(one[0].wings.empty());
}

}  // namespace
}  // namespace plumora
