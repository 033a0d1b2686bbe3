#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace plumora::scoreboard {

/// One entry of the board as the server keeps it.
struct BoardRow {
  std::int64_t id = 0;
  std::string name;
  std::int64_t score = 0;
  std::int64_t gold = 0;
  std::int64_t skin = 0;
};

/// Field indexes of a list entry.
enum ListField { kFieldId = 0, kFieldName = 1, kFieldScore = 2, kFieldGold = 3, kFieldSkin = 4, kFieldCount = 5 };

/// One piece of a list between "+" separators.
struct ListPiece {
  /// Empty or only white space: skipped by the tables, but still a piece of the list.
  bool blank = false;
  /// The piece split at "|"; a non-blank piece always has at least `kFieldCount` fields
  /// (a short entry from a careless server gets empty ones, so rows never read past its end).
  std::vector<std::string> fields;
};

/// The list format: each entry as "ID|name|score|gold|skin" followed by "+".
/// Warning: names must hold no "|" or "+" (the server refuses such names).
std::string BuildList(const std::vector<BoardRow>& rows);

/// Splits a list into its pieces, in order, blank ones included.
std::vector<ListPiece> SplitList(std::string_view text);

}  // namespace plumora::scoreboard
