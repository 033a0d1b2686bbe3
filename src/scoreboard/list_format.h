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

/// One piece of a list as it stands in the text: nothing is copied, so a long list is walked
/// cheaply and only the entries a table shows are split into fields.
struct ListPieceView {
  /// Empty or only white space.
  bool blank = false;
  std::string_view text;
};

/// The list format: each entry as "ID|name|score|gold|skin" followed by "+".
/// Warning: names must hold no "|" or "+" (the server refuses such names).
std::string BuildList(const std::vector<BoardRow>& rows);

/// The pieces of a list, in order, blank ones included, as views into `text`.
/// Warning: the views point into `text`, which must outlive them.
std::vector<ListPieceView> ListPieces(std::string_view text);
/// The fields of the non-blank piece `entry`, at least `kFieldCount` of them (a short entry
/// from a careless server gets empty ones, so rows never read past its end).
std::vector<std::string> EntryFields(std::string_view entry);
/// Field 0 of the piece `entry` (its ID) as it stands.
std::string_view EntryId(std::string_view entry);

}  // namespace plumora::scoreboard
