#pragma once
#include <cstddef>
#include <string_view>

namespace plumora {

/// Reads the code point of UTF-8 `text` at `pos` and moves `pos` past it. A malformed
/// sequence reads as one byte of U+FFFD, so every byte is consumed exactly once.
char32_t NextCodePoint(std::string_view text, std::size_t& pos);

/// Length in 16-bit text units (characters past U+FFFF count two), as the game measures names.
int Utf16Length(std::string_view text);

/// True when every byte of `text` belongs to a well-formed UTF-8 sequence.
bool IsValidUtf8(std::string_view text);

/// Where the last code point of `text` starts (0 for an empty text).
std::size_t LastCodePointStart(std::string_view text);

}  // namespace plumora
