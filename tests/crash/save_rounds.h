#pragma once
// What the writing child stores in round n, so that whatever a kill leaves behind tells
// which round each file comes from.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "progress/power_up.h"

namespace plumora::test {

/// The setting that holds the number of the round being written; written first in a round.
inline constexpr const char* kRoundKey = "crashRound";
/// The setting that holds RoundText(n); written second. Missing before round 1.
inline constexpr const char* kTextKey = "crashText";
/// The power-up file inside the data directory; written last in a round.
inline constexpr const char* kPowerUpFile = "powerups";

/// The text of round n: a few kilobytes (its length varies with n), so that it fills several
/// database pages and a torn write could not pass for a whole one. Empty for round 0.
std::string RoundText(std::int32_t n);
/// The round whose text `text` is, if it is one.
std::optional<std::int32_t> RoundOfText(const std::string& text);

/// The first-start table with round n in the first power-up's description and a few levels
/// bought, so the file's bytes and length change from round to round.
PowerUpData RoundTable(std::int32_t n);
/// The round whose table `table` is, if it is one.
std::optional<std::int32_t> RoundOfTable(const PowerUpData& table);

/// How the child ends when it was not killed (the parent expects SIGKILL only).
enum ChildExit : int { kCannotOpen = 10, kWriteFailed = 11, kRanTooLong = 12 };

/// The child's whole life: opens the stored settings in `directory`, takes up the round they
/// hold (rewriting it whole, since a kill may have left it half done), and then writes round
/// after round, each as the setting, the text and the power-up file, checkpointing every
/// `saveEvery` rounds (never when 0). Writes its starting round to `reportFd` once it is ready
/// and the number of each round it has completed after that. Never returns.
[[noreturn]] void RunWritingChild(const std::filesystem::path& directory, int reportFd, int saveEvery);

}  // namespace plumora::test
