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

std::vector<ListPiece> SplitList(std::string_view text) {
  std::vector<ListPiece> pieces;
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = text.find('+', start);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view entry = text.substr(start, end - start);
    ListPiece piece;
    piece.blank = IsBlank(entry);
    if (!piece.blank) {
      std::size_t fieldStart = 0;
      while (true) {
        const std::size_t bar = entry.find('|', fieldStart);
        piece.fields.emplace_back(entry.substr(fieldStart, bar == std::string_view::npos ? bar : bar - fieldStart));
        if (bar == std::string_view::npos) break;
        fieldStart = bar + 1;
      }
      if (piece.fields.size() < kFieldCount) piece.fields.resize(kFieldCount);
    }
    pieces.push_back(std::move(piece));
    start = end + 1;
  }
  return pieces;
}

}  // namespace plumora::scoreboard
