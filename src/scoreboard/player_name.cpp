#include "scoreboard/player_name.h"

#include <cstdint>
#include <vector>

namespace plumora::scoreboard {

namespace {
// Strict UTF-8 decoding; false on any malformed sequence.
bool Decode(std::string_view text, std::vector<char32_t>& out) {
  static constexpr char32_t kSmallest[4] = {0, 0x80, 0x800, 0x10000};
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    int extra = 0;
    char32_t cp = 0;
    if (lead < 0x80) {
      cp = lead;
    } else if ((lead & 0xE0) == 0xC0) {
      extra = 1;
      cp = lead & 0x1Fu;
    } else if ((lead & 0xF0) == 0xE0) {
      extra = 2;
      cp = lead & 0x0Fu;
    } else if ((lead & 0xF8) == 0xF0) {
      extra = 3;
      cp = lead & 0x07u;
    } else {
      return false;
    }
    if (text.size() - i <= static_cast<std::size_t>(extra)) return false;
    for (int n = 1; n <= extra; ++n) {
      const auto byte = static_cast<unsigned char>(text[i + static_cast<std::size_t>(n)]);
      if ((byte & 0xC0) != 0x80) return false;
      cp = (cp << 6) | (byte & 0x3Fu);
    }
    if (cp < kSmallest[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
    out.push_back(cp);
    i += static_cast<std::size_t>(extra) + 1;
  }
  return true;
}

int Units(const std::vector<char32_t>& codePoints) {
  int units = 0;
  for (char32_t cp : codePoints) units += cp > 0xFFFF ? 2 : 1;
  return units;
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
  std::vector<char32_t> codePoints;
  if (!Decode(text, codePoints)) return std::nullopt;
  return Units(codePoints);
}

NameChoice CheckChosenName(std::string_view name) {
  const int units = Utf16Units(name).value_or(static_cast<int>(name.size()));
  if (units > kMaxNameUnits) return NameChoice::TooLong;
  if (units == 0) return NameChoice::Empty;
  return NameChoice::Accepted;
}

NameFault CheckBoardName(std::string_view name) {
  if (name.empty()) return NameFault::Empty;
  std::vector<char32_t> codePoints;
  if (!Decode(name, codePoints)) return NameFault::NotUtf8;
  if (Units(codePoints) > kMaxNameUnits) return NameFault::TooLong;
  for (char32_t cp : codePoints) {
    if (cp == '|' || cp == '+') return NameFault::Separator;
    if (IsControl(cp)) return NameFault::Control;
  }
  if (IsWhiteSpace(codePoints.front()) || IsWhiteSpace(codePoints.back())) return NameFault::EdgeSpace;
  return NameFault::None;
}

}  // namespace plumora::scoreboard
