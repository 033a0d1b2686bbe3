#pragma once
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace plumora::scoreboard {

/// Background alpha of every second row (odd places), so long tables read as stripes.
inline constexpr float kOddRowAlpha = 0.11f;
/// Background alpha of the player's own row, wherever it stands.
inline constexpr float kPlayerRowAlpha = 0.7f;
/// Entries the window around the player shows when the list is long enough.
inline constexpr int kWindowSize = 7;
/// Entries the window shows before the player at most.
inline constexpr int kWindowBefore = 3;

/// One row of a table, ready to fill.
struct TableRow {
  /// The entry's fields ("ID", name, score, gold, skin, ...), at least five.
  std::vector<std::string> fields;
  /// The position number shown in the row (p).
  int position = 0;
  /// The row's place in its table, 0 for the first row (k).
  int place = 0;
  /// The background's alpha; nothing keeps the row template's own.
  std::optional<float> backgroundAlpha;
  /// The player's own entry.
  bool isPlayer = false;
};

/// The top table: every non-blank entry of `list` in order, numbered 1, 2, ... without gaps;
/// the first `maxRows` of them at most.
std::vector<TableRow> TopTable(std::string_view list, std::int64_t playerId,
                               std::size_t maxRows = std::numeric_limits<std::size_t>::max());

/// The window of up to seven entries around the player's entry in the full list.
struct PlayerWindow {
  /// False when no entry carries the player's ID (the window is then empty).
  bool found = false;
  /// The player's position in the list, from 1 (P).
  int playerPosition = 0;
  /// Indexes in the list (blank pieces counted) of the entries shown before the player,
  /// farthest first.
  std::vector<std::size_t> reverseQueue;
  /// The rows in display order.
  std::vector<TableRow> rows;
};

/// The window around `playerId`: up to three entries before it, then it, then enough after it
/// to make seven; blank pieces never count.
PlayerWindow WindowAroundPlayer(std::string_view list, std::int64_t playerId);

}  // namespace plumora::scoreboard
