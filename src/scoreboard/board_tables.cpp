/*
 * Turns the text of a score list into rows ready to show, either from the top or as a window
 * around one player. Both tables cut the text into pieces, skip the blank ones and build their
 * rows the same way, so striping and the player's highlight agree. The player is matched by
 * comparing ID text, not numbers, so an ID written with leading zeros would not match.
 */
#include "scoreboard/board_tables.h"

#include "scoreboard/list_format.h"

namespace plumora::scoreboard {

namespace {
TableRow MakeRow(std::vector<std::string> fields, int position, int place, const std::string& playerId) {
  TableRow row;
  // Must come before the move below, which empties `fields`.
  row.isPlayer = fields[kFieldId] == playerId;
  row.fields = std::move(fields);
  row.position = position;
  row.place = place;
  if (place % 2 == 1) row.backgroundAlpha = kOddRowAlpha;
  // Set after the stripe so that it wins when the player's row has an odd place.
  if (row.isPlayer) row.backgroundAlpha = kPlayerRowAlpha;
  return row;
}
}  // namespace

std::vector<TableRow> TopTable(std::string_view list, std::int64_t playerId, std::size_t maxRows) {
  const std::string idText = std::to_string(playerId);
  std::vector<TableRow> rows;
  for (const ListPieceView& piece : ListPieces(list)) {
    if (rows.size() == maxRows) break;
    if (piece.blank) continue;
    const int place = static_cast<int>(rows.size());
    rows.push_back(MakeRow(EntryFields(piece.text), place + 1, place, idText));
  }
  return rows;
}

PlayerWindow WindowAroundPlayer(std::string_view list, std::int64_t playerId) {
  const std::string idText = std::to_string(playerId);
  // Only the entries shown are split into fields: a long list is read once, as it stands.
  const std::vector<ListPieceView> pieces = ListPieces(list);
  PlayerWindow window;

  std::size_t playerIndex = 0;
  int before = 0;
  for (; playerIndex < pieces.size(); ++playerIndex) {
    if (pieces[playerIndex].blank) continue;
    if (EntryId(pieces[playerIndex].text) == idText) break;
    ++before;
  }
  // No entry has this ID: the window goes back with found false, position 0 and no rows.
  if (playerIndex == pieces.size()) return window;
  window.found = true;
  window.playerPosition = before + 1;

  // Nearest first while collecting, shown farthest first.
  std::vector<std::size_t> earlier;
  // `i` stays one past the piece to look at and is lowered inside the loop, so the unsigned index
  // cannot wrap below zero.
  for (std::size_t i = playerIndex; i > 0 && earlier.size() < kWindowBefore;) {
    --i;
    if (!pieces[i].blank) earlier.push_back(i);
  }
  window.reverseQueue.assign(earlier.rbegin(), earlier.rend());

  std::vector<std::size_t> order = window.reverseQueue;
  order.push_back(playerIndex);
  const std::size_t wanted = kWindowSize;
  // Rows missing before the player are made up after it: position 2 gets one before and five
  // after. Rows missing after it are not made up, so the last of 20 shows 17 to 20.
  for (std::size_t i = playerIndex + 1; i < pieces.size() && order.size() < wanted; ++i) {
    if (!pieces[i].blank) order.push_back(i);
  }

  const int firstPosition = window.playerPosition - static_cast<int>(earlier.size());
  for (std::size_t k = 0; k < order.size(); ++k) {
    const int place = static_cast<int>(k);
    window.rows.push_back(MakeRow(EntryFields(pieces[order[k]].text), firstPosition + place, place, idText));
  }
  return window;
}

}  // namespace plumora::scoreboard
