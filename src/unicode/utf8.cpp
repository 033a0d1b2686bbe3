/*
 * Decodes UTF-8 one code point at a time by strict rules. ReadCodePoint is the single decoder, and
 * the counting, searching and validating functions all loop over it, so they agree on where a code
 * point begins. A byte that cannot be decoded is stepped over singly, which keeps those loops
 * moving.
 */
#include "unicode/utf8.h"

namespace plumora {

namespace {
constexpr char32_t kReplacement = 0xFFFD;

bool Continuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// `pos` must still be at the lead byte here, or the bytes after it would be skipped unread.
bool Malformed(std::size_t& pos, char32_t& codePoint) {
  ++pos;
  codePoint = kReplacement;
  return false;
}
}  // namespace

// `pos` must be below text.size(), since the lead byte is read before any bounds check.
bool ReadCodePoint(std::string_view text, std::size_t& pos, char32_t& codePoint) {
  const auto lead = static_cast<unsigned char>(text[pos]);
  int extra = 0;
  char32_t cp = 0;
  if (lead < 0x80) {
    ++pos;
    codePoint = lead;
    return true;
  } else if ((lead & 0xE0) == 0xC0) {
    extra = 1;
    cp = lead & 0x1F;
  } else if ((lead & 0xF0) == 0xE0) {
    extra = 2;
    cp = lead & 0x0F;
  } else if ((lead & 0xF8) == 0xF0) {
    extra = 3;
    cp = lead & 0x07;
  } else {
    return Malformed(pos, codePoint);
  }
  // The sum is the index of the last byte needed: a three-byte lead at 4 in a six-byte text needs
  // index 6 and is cut short.
  if (pos + static_cast<std::size_t>(extra) >= text.size()) return Malformed(pos, codePoint);
  for (int i = 1; i <= extra; ++i) {
    const auto byte = static_cast<unsigned char>(text[pos + static_cast<std::size_t>(i)]);
    if (!Continuation(byte)) return Malformed(pos, codePoint);
    cp = (cp << 6) | (byte & 0x3F);
  }
  // Overlong forms and surrogates are not text.
  static constexpr char32_t kSmallest[4] = {0, 0x80, 0x800, 0x10000};
  // C0 80 decodes to 0, below the 0x80 that a two-byte form must reach, so it is refused.
  if (cp < kSmallest[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return Malformed(pos, codePoint);
  pos += static_cast<std::size_t>(extra) + 1;
  codePoint = cp;
  return true;
}

char32_t NextCodePoint(std::string_view text, std::size_t& pos) {
  char32_t codePoint = 0;
  ReadCodePoint(text, pos, codePoint);
  return codePoint;
}

int Utf16Length(std::string_view text) {
  int units = 0;
  for (std::size_t pos = 0; pos < text.size();) units += NextCodePoint(text, pos) > 0xFFFF ? 2 : 1;
  return units;
}

std::size_t LastCodePointStart(std::string_view text) {
  std::size_t start = 0;
  for (std::size_t pos = 0; pos < text.size();) {
    start = pos;
    NextCodePoint(text, pos);
  }
  return start;
}

bool IsValidUtf8(std::string_view text) {
  char32_t codePoint = 0;
  for (std::size_t pos = 0; pos < text.size();) {
    if (!ReadCodePoint(text, pos, codePoint)) return false;
  }
  return true;
}

}  // namespace plumora
