#pragma once
// The "/powerups" save file: the power-up table as an MS-NRBF object graph of the classes
// PowerUpData and PowerUp, byte for byte as the game has always written it.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/nrbf/schema.h"
#include "progress/power_up.h"

namespace plumora {

/// The classes of the file, members in field order. The library name is the one the file
/// has always carried, so files of every version of the game compare equal byte for byte.
const NrbfSchema& PowerUpFileSchema();

/// The table as the bytes of the file. Equal texts are written once and referred to after,
/// as the shared postfix strings "sec" and "%" always were.
std::vector<std::uint8_t> WritePowerUpFile(const PowerUpData& data);

/// What reading the file's bytes gave.
enum class PowerUpFileStatus {
  Table,      ///< a usable table
  Unreadable, ///< not a stream of the file's classes
  OtherRoot,  ///< a readable graph whose root is not a PowerUpData
  Unusable,   ///< a PowerUpData the game cannot run on
};

/// The outcome of ReadPowerUpFile.
struct PowerUpFileRead {
  PowerUpFileStatus status = PowerUpFileStatus::Unreadable;
  /// The table, when `status` is Table.
  std::optional<PowerUpData> data{};
  /// Why there is no table, when there is none.
  std::string error{};
};

/// Reads the file's bytes in any record order the format allows. A table is usable only if
/// every user can index it without checks: kPowerUpCount records, each with values for
/// levels 0..maxLevel, maxLevel prices that are not negative and a level in that range.
/// Absent texts read as empty. These are the rules of the game's loader and of the save-file
/// tool's check alike. Nothing is logged; the caller words the outcome.
PowerUpFileRead ReadPowerUpFile(std::span<const std::uint8_t> bytes);

}  // namespace plumora
