#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "progress/sprite_asset.h"

namespace plumora {

/// The power-ups by their index in the table and in the "/powerups" file.
enum class EPowerUps : int {
  SlowMotionTime = 0,
  SlowMotionFreq = 1,
  BurstPower = 2,
  BurstRecharge = 3,
  CoinGroupFrequency = 4,
  ShipFrequency = 5,
  CoinMagnetFrequency = 6,
  BlockBorderFlaps = 7,
};

/// How many power-ups the table holds.
inline constexpr int kPowerUpCount = 8;

/// One upgradable power-up: its value at each level and the price of each next level.
/// The fields are in the order the "/powerups" file writes them.
struct PowerUp {
  /// One-line explanation on the upgrade screen.
  std::string powerUpDescription{};
  /// Name on the upgrade screen.
  std::string title{};
  /// The bought level, 0 at the start.
  std::int32_t currentLevel = 0;
  /// The highest level: the number of values minus 1.
  std::int32_t maxLevel = 0;
  /// The value at each level.
  std::vector<float> powerUpValues{};
  /// cost[k] is the price in coins of going from level k to k + 1 (maxLevel entries).
  std::vector<std::int32_t> cost{};
  /// Unit text after a value; "%" marks a fraction the upgrade screen shows times 100.
  std::string valPostifx{};

  /// The value at the bought level.
  float CurrentValue() const { return powerUpValues[static_cast<std::size_t>(currentLevel)]; }

  bool operator==(const PowerUp&) const = default;
};

/// The whole table, indexed by EPowerUps: the root of the "/powerups" file.
struct PowerUpData {
  std::vector<PowerUp> powerUps{};

  bool operator==(const PowerUpData&) const = default;
};

/// The pictures of one power-up, one per level (design data).
struct PowerUpSprites {
  std::vector<SpriteAsset> sprites{};
};

/// The table of the very first start: every power-up at level 0.
const PowerUpData& FirstStartPowerUps();

}  // namespace plumora
