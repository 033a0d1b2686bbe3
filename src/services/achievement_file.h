#pragma once
// The "/achievements" save file: the achievement list as an MS-NRBF object graph of the
// classes AchievementsData and Achievement, byte for byte what .NET's BinaryFormatter writes
// for them.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/nrbf/schema.h"
#include "services/achievement.h"

namespace plumora {

/// The classes of the file, members in field order, with the library name both save files
/// carry.
const NrbfSchema& AchievementFileSchema();

/// The list as the bytes of the file.
std::vector<std::uint8_t> WriteAchievementFile(const AchievementsData& data);

/// The outcome of ReadAchievementFile: the list, or why there is none.
struct AchievementFileRead {
  std::optional<AchievementsData> data{};
  std::string error{};
};

/// Reads the file's bytes in any record order the format allows. The game can count on the
/// list only when the root is an AchievementsData whose list and records are all there; an
/// absent global ID reads as empty. These are the rules of the game's loader and of the
/// save-file tool's check alike. Nothing is logged; the caller words the outcome.
AchievementFileRead ReadAchievementFile(std::span<const std::uint8_t> bytes);

}  // namespace plumora
