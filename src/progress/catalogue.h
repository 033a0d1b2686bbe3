#pragma once
// The design data of the progress store: the skin and level catalogues and the power-up
// pictures, kept as JSON under assets/catalogue/ so designers edit them without code. Files
// are named as the asset reader names them (relative to the asset root).
#include <string>
#include <string_view>
#include <vector>

#include "progress/power_up.h"
#include "progress/sprite_asset.h"

namespace plumora {

/// One skin of the shop; its index in the catalogue is its ID.
struct Skin {
  /// Price in coins in the skin shop.
  int cost = 0;
  /// Unlocked from the start; read only when the skin's character in "unlockedSkins" is made.
  bool unlocked = false;
  /// The record's index in the catalogue, assigned when the progress store is created.
  int ID = 0;
  /// The whole bird in this skin.
  SpriteAsset complete{};
  /// The bird in this skin after death (menu picture).
  SpriteAsset dead_complete{};
  /// The skin's own wings; empty for the default wings.
  SpriteAsset wings{};
};

/// One hand-built level; its index in the catalogue is its ID and the name of its scene.
struct Level {
  /// The record's index in the catalogue, assigned when the progress store is created.
  int ID = 0;
  /// Unlocked from the start; read only when the level's character in "unlockedLevels" is made.
  bool unlocked = false;
  /// Finished from the start; read only when the first "doneLevels" string is made.
  bool levelDone = false;
  /// Text of the level selector's description panel.
  std::string levelDescription{};
};

/// The skins of `file` ({"skins": [{"cost", "unlocked", "complete", "dead_complete", "wings"?}]}).
/// A file that cannot be read, or holds anything else, gives an empty catalogue after an
/// error line.
std::vector<Skin> LoadSkins(std::string_view file = "catalogue/skins.json");
/// The levels of `file` ({"levels": [{"unlocked", "levelDone", "levelDescription"}]}), read
/// as strictly as the skins.
std::vector<Level> LoadLevels(std::string_view file = "catalogue/levels.json");
/// The power-up pictures of `file` ({"powerUpSprites": [[level 0, level 1, ...], ...]}, one
/// list per power-up in EPowerUps order), read as strictly as the skins.
std::vector<PowerUpSprites> LoadPowerUpSprites(std::string_view file = "catalogue/powerup_sprites.json");

}  // namespace plumora
