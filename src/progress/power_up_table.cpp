/*
 * Holds the starting values, prices and texts of the power-ups and serves them as one shared
 * read-only table. A row's position is its EPowerUps index, in memory and in the save file, so
 * rows must not be reordered.
 */
#include "progress/power_up.h"

namespace plumora {
namespace {

// The caller gives one price fewer than values: the six recharge times yield maxLevel 5 and need
// five prices.
PowerUp Make(std::string description, std::string title, std::vector<float> values, std::vector<std::int32_t> cost,
             std::string postfix) {
  // Taken before `values` is moved into the result, since its size cannot be relied on afterwards.
  const auto maxLevel = static_cast<std::int32_t>(values.size()) - 1;
  return PowerUp{.powerUpDescription = std::move(description),
                 .title = std::move(title),
                 .currentLevel = 0,
                 .maxLevel = maxLevel,
                 .powerUpValues = std::move(values),
                 .cost = std::move(cost),
                 .valPostifx = std::move(postfix)};
}

PowerUpData Build() {
  return PowerUpData{{
      Make("Slow motion time", "Slow motion", {3, 5, 7}, {500, 3000}, "sec"),
      Make("Slow motion spawning frequency", "Slow motion frequency", {0.2f, 0.4f, 0.6f}, {500, 2000}, "%"),
      Make("Burst power (swipe left during gameplay)", "Burst Power", {3000, 5000, 7000}, {1500, 4000}, "POW"),
      Make("Burst recharge time", "Burst Recharge Time", {30, 25, 20, 15, 10, 5}, {500, 1000, 2500, 6000, 10000},
           "sec"),
      Make("Group of gold spawning frequency", "Gold Frequency", {0.05f, 0.1f, 0.15f, 0.2f}, {500, 3000, 6000}, "%"),
      Make("Ship mode frequency", "Ship Mode", {0.05f, 0.1f, 0.15f, 0.2f}, {1000, 2500, 5000}, "%"),
      Make("Gold magnet spawning frequency (before group of gold and in ship mode)", "Gold Magnet", {0.5f, 0.75f, 1},
           {1000, 2500}, "%"),
      // "Falps" is the text players have always seen on this row.
      Make("Amount of flaps needed to get rid of borders (they appear when you get off the screen)",
           "Blocking Borders", {3, 2, 1, 0}, {500, 1500, 2500}, "Falps"),
  }};
}

}  // namespace

// Built once, on the first call. PowerUpsManager copies it before changing levels, so this table
// stays at level 0.
const PowerUpData& FirstStartPowerUps() {
  static const PowerUpData table = Build();
  return table;
}

}  // namespace plumora
