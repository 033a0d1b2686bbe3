#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace plumora {

/// One stored value as the store holds it: a 64-bit integer, a double or a text. The game
/// writes ints and floats; the wider types are what an edited or foreign file may hold.
using StoredValue = std::variant<std::int64_t, double, std::string>;

/// Why a store cannot be used or written, in the log's words and in the player's.
struct StoreFailure {
  /// One log line's worth: what failed, on which file, and the system's reason.
  std::string detail;
  /// A few plain words for the player ("the disk is full").
  std::string plain;
};

/// One score on a leaderboard that this machine keeps for its game services: the board's
/// global ID, the score and the day it was first reached ("2025-03-14").
struct StoredScore {
  std::string board;
  std::int64_t score = 0;
  std::string date;

  bool operator==(const StoredScore&) const = default;
};

/// Where the stored settings live. `StoredSettings` forwards to one backend chosen at start-up.
class SettingsBackend {
 public:
  virtual ~SettingsBackend() = default;

  /// The value under `key`, or nothing when the key is absent or its value cannot be read.
  virtual std::optional<StoredValue> Read(std::string_view key) = 0;
  /// Stores `value` under `key`, replacing a value of any type. Survives a killed process once
  /// it returns; a failure leaves the old value and is returned, not logged.
  virtual std::optional<StoreFailure> Write(std::string_view key, const StoredValue& value) = 0;
  /// True when some value is stored under `key`.
  virtual bool Has(std::string_view key) = 0;
  /// Removes `key` and its value; nothing happens when it is absent. A failure is returned.
  virtual std::optional<StoreFailure> Delete(std::string_view key) = 0;
  /// Every key with its value, so the settings can go on in memory once the store cannot.
  virtual std::vector<std::pair<std::string, StoredValue>> ReadAll() = 0;
  /// Makes every write so far survive a power loss; false (after logging) when that failed.
  virtual bool Save() = 0;

  /// Keeps `score` on its board, unless the board holds that score already (its first date
  /// stays), then keeps only the board's `keep` best scores. A failure leaves the board as it
  /// was and is returned, not logged.
  virtual std::optional<StoreFailure> AddScore(const StoredScore& score, std::size_t keep) = 0;
  /// Every kept score, boards in the order of their IDs, each board's best first.
  virtual std::vector<StoredScore> Scores() = 0;
};

}  // namespace plumora
