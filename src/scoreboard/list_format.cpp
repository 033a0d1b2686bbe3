/*
 * Writes and reads the text form of the score board. Reading goes in two steps: the text is first
 * cut at "+" into views, then a chosen piece is cut at "|" into strings of its own. Nothing is
 * escaped, so a separator inside a name would shift what follows.
 */
#include "scoreboard/list_format.h"

#include <algorithm>

namespace plumora::scoreboard {

namespace {
bool IsBlank(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
  });
}

void AppendNumber(std::string& out, std::int64_t value) { out += std::to_string(value); }
}  // namespace

std::string BuildList(const std::vector<BoardRow>& rows) {
  std::string text;
  text.reserve(rows.size() * 40);
  for (const BoardRow& row : rows) {
    AppendNumber(text, row.id);
    text += '|';
    text += row.name;
    text += '|';
    AppendNumber(text, row.score);
    text += '|';
    AppendNumber(text, row.gold);
    text += '|';
    AppendNumber(text, row.skin);
    text += '+';
  }
  return text;
}

std::vector<ListPieceView> ListPieces(std::string_view text) {
  std::vector<ListPieceView> pieces;
  for (std::size_t start = 0; start <= text.size();) {
    // With no "+" left the piece runs to the end of the text. "a+b+" gives "a", "b" and an empty
    // blank piece, and an empty text gives one blank piece.
    const std::size_t end = std::min(text.find('+', start), text.size());
    const std::string_view entry = text.substr(start, end - start);
    pieces.push_back({IsBlank(entry), entry});
    start = end + 1;
  }
  return pieces;
}

std::vector<std::string> EntryFields(std::string_view entry) {
  std::vector<std::string> fields;
  for (std::size_t fieldStart = 0;;) {
    const std::size_t bar = entry.find('|', fieldStart);
    fields.emplace_back(entry.substr(fieldStart, bar == std::string_view::npos ? bar : bar - fieldStart));
    if (bar == std::string_view::npos) break;
    fieldStart = bar + 1;
  }
  // Grows short entries only: "7|Al" gets three empty fields, while fields past the fifth are
  // kept.
  if (fields.size() < kFieldCount) fields.resize(kFieldCount);
  return fields;
}

std::string_view EntryId(std::string_view entry) { return entry.substr(0, entry.find('|')); }

}  // namespace plumora::scoreboard
