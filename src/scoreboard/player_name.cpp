/*
 * Checks player names in two ways: a light one that looks at length alone, and a strict one for
 * the board that also refuses malformed text, list separators, control characters and white space
 * at either end. Length is counted in UTF-16 units, so a character beyond U+FFFF counts as two.
 */
#include "scoreboard/player_name.h"

#include <vector>

#include "unicode/utf8.h"

namespace plumora::scoreboard {

namespace {
// The code points of `text`; false on any malformed sequence.
bool Decode(std::string_view text, std::vector<char32_t>& out) {
  char32_t codePoint = 0;
  for (std::size_t pos = 0; pos < text.size();) {
    if (!ReadCodePoint(text, pos, codePoint)) return false;
    out.push_back(codePoint);
  }
  return true;
}

bool IsControl(char32_t cp) { return cp < 0x20 || (cp >= 0x7F && cp <= 0x9F); }

// Unicode's White_Space characters.
bool IsWhiteSpace(char32_t cp) {
  return (cp >= 0x09 && cp <= 0x0D) || cp == 0x20 || cp == 0x85 || cp == 0xA0 || cp == 0x1680 ||
         (cp >= 0x2000 && cp <= 0x200A) || cp == 0x2028 || cp == 0x2029 || cp == 0x202F || cp == 0x205F ||
         cp == 0x3000;
}
}  // namespace

std::optional<int> Utf16Units(std::string_view text) {
  if (!IsValidUtf8(text)) return std::nullopt;
  return Utf16Length(text);
}

NameChoice CheckChosenName(std::string_view name) {
  // Malformed UTF-8 has no unit count, so its bytes are counted instead.
  const int units = Utf16Units(name).value_or(static_cast<int>(name.size()));
  if (units > kMaxNameUnits) return NameChoice::TooLong;
  if (units == 0) return NameChoice::Empty;
  return NameChoice::Accepted;
}

NameFault CheckBoardName(std::string_view name) {
  if (name.empty()) return NameFault::Empty;
  std::vector<char32_t> codePoints;
  // Decoding comes first, as the checks below need well-formed text.
  if (!Decode(name, codePoints)) return NameFault::NotUtf8;
  if (Utf16Length(name) > kMaxNameUnits) return NameFault::TooLong;
  for (char32_t cp : codePoints) {
    if (cp == '|' || cp == '+') return NameFault::Separator;
    if (IsControl(cp)) return NameFault::Control;
  }
  // The loop has already refused control characters, so a leading tab is reported as Control, not
  // EdgeSpace. White space inside the name passes.
  if (IsWhiteSpace(codePoints.front()) || IsWhiteSpace(codePoints.back())) return NameFault::EdgeSpace;
  return NameFault::None;
}

}  // namespace plumora::scoreboard
