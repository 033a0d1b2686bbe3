/*
 * Writes numbered rounds of data in a child process that is meant to be killed at an arbitrary
 * moment, and recognises afterwards which round a piece of data belongs to. RoundText and
 * RoundTable are pure functions of the round number. RoundOfText and RoundOfTable can therefore
 * read the number out of the data, rebuild the whole value and compare, so a damaged or mixed
 * value gives no round.
 */
#include "save_rounds.h"

#include <sys/prctl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <string_view>

#include "platform/log/log.h"
#include "platform/storage/atomic_file.h"
#include "platform/storage/stored_settings.h"
#include "progress/power_up_file.h"

namespace plumora::test {
namespace {

constexpr std::string_view kTextPrefix = "round ";
constexpr std::string_view kDescriptionPrefix = "Slow motion time, round ";
// Far past any kill the parent schedules: a child still writing then was forgotten.
constexpr auto kMaxLife = std::chrono::seconds(10);

// Digits are read up to the first other character and whatever follows is ignored, so "round
// 12:abc" gives 12. Callers catch a wrong tail by rebuilding the value. The bound on n stops at
// nine digits, at most 999,999,999, which fits an int32.
std::optional<std::int32_t> NumberAfter(std::string_view prefix, std::string_view text) {
  if (!text.starts_with(prefix)) return std::nullopt;
  std::int32_t n = 0;
  std::size_t i = prefix.size();
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9' && n < 100'000'000; ++i) n = n * 10 + (text[i] - '0');
  if (i == prefix.size()) return std::nullopt;
  return n;
}

void Report(int fd, std::int32_t round) {
  for (;;) {
    ssize_t written = ::write(fd, &round, sizeof round);
    if (written == static_cast<ssize_t>(sizeof round)) return;
    if (written < 0 && errno == EINTR) continue;
    _exit(kWriteFailed);
  }
}

bool LoggedAnError() {
  for (const LogLine& line : Log::Captured()) {
    if (line.level == LogLevel::Error) return true;
  }
  return false;
}

}  // namespace

std::string RoundText(std::int32_t n) {
  if (n == 0) return {};
  std::string text = std::string(kTextPrefix) + std::to_string(n) + ":";
  // Lengths run from 2000 to 7999: round 1 gives 2797, and round 8 wraps to 2000 + 376 = 2376.
  const auto length = 2000 + static_cast<std::size_t>(n) * 797 % 6000;
  for (std::size_t i = 0; text.size() < length; ++i) text += static_cast<char>('a' + (n + i) % 26);
  return text;
}

std::optional<std::int32_t> RoundOfText(const std::string& text) {
  if (text.empty()) return 0;
  std::optional<std::int32_t> n = NumberAfter(kTextPrefix, text);
  if (!n || RoundText(*n) != text) return std::nullopt;
  return n;
}

PowerUpData RoundTable(std::int32_t n) {
  PowerUpData table = FirstStartPowerUps();
  table.powerUps[0].powerUpDescription = std::string(kDescriptionPrefix) + std::to_string(n);
  for (std::size_t i = 0; i < table.powerUps.size(); ++i) {
    PowerUp& powerUp = table.powerUps[i];
    // The modulus keeps each level within 0 to maxLevel: with maxLevel 5, round 7 gives the first
    // power-up 7 % 6 = 1.
    powerUp.currentLevel = static_cast<std::int32_t>((static_cast<std::size_t>(n) + i) % (powerUp.maxLevel + 1));
  }
  return table;
}

std::optional<std::int32_t> RoundOfTable(const PowerUpData& table) {
  if (table.powerUps.empty()) return std::nullopt;
  std::optional<std::int32_t> n = NumberAfter(kDescriptionPrefix, table.powerUps[0].powerUpDescription);
  if (!n || RoundTable(*n) != table) return std::nullopt;
  return n;
}

void RunWritingChild(const std::filesystem::path& directory, int reportFd, int saveEvery) {
  // A child must never outlive a test that failed before it could kill it.
  ::prctl(PR_SET_PDEATHSIG, SIGKILL);
  if (!StoredSettings::UseSqlite(directory)) _exit(kCannotOpen);
  // Round 0 is the empty start: nothing stored, no file.
  std::int32_t round = std::max(StoredSettings::GetInt(kRoundKey, 0), 1);
  // The starting round is reported here and again once it is complete, so its first appearance
  // doesn't mean that it was written.
  Report(reportFd, round);
  const auto end = std::chrono::steady_clock::now() + kMaxLife;
  for (;; ++round) {
    StoredSettings::SetInt(kRoundKey, round);
    StoredSettings::SetString(kTextKey, RoundText(round));
    if (!ReplaceFileAtomically(directory / kPowerUpFile, WritePowerUpFile(RoundTable(round)))) _exit(kWriteFailed);
    if (saveEvery > 0 && round % saveEvery == 0 && !StoredSettings::Save()) _exit(kWriteFailed);
    // The stored settings report a failed write only in the log.
    if (LoggedAnError()) _exit(kWriteFailed);
    Report(reportFd, round);
    if (std::chrono::steady_clock::now() > end) _exit(kRanTooLong);
  }
}

}  // namespace plumora::test
