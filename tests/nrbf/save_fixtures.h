#pragma once
// The graphs the mono fixtures hold, built by hand, and the fixture files themselves.
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "platform/nrbf/graph.h"

namespace plumora::test {

/// The bytes of tests/nrbf/fixtures/`name`.
std::vector<std::uint8_t> FixtureBytes(std::string_view name);

/// The power-up table as the game creates it, with the given bought levels (all 0 if empty).
NrbfGraph PowerUpTable(std::span<const std::int32_t> levels = {});
/// powerups_nulls.bin: 263 slots, records at 0, 2 (every reference member absent) and 6.
NrbfGraph PowerUpTableWithNulls();
/// achievements.bin: the twenty achievements with some progress.
NrbfGraph AchievementList();
/// achievements_shared_ids.bin: three records sharing one ID string, an absent record, one
/// record twice in a row, an absent ID.
NrbfGraph AchievementsSharingIds();

/// The levels bought in powerups_upgraded.bin.
inline constexpr std::int32_t kUpgradedLevels[] = {1, 0, 1, 2, 0, 0, 1, 0};

}  // namespace plumora::test
