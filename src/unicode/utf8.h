#pragma once
// UTF-8 as the game reads it everywhere: typed text, input scripts, the save files and the
// names on the online score board. Free of the engine and of the game, so the score-board
// server reads names by the very same rules as the game that sends them.
#include <cstddef>
#include <string_view>

namespace plumora {

/// Reads the code point of UTF-8 `text` at `pos` into `codePoint` and moves `pos` past it.
/// False for a malformed sequence (a stray or cut-short byte, an overlong form, a surrogate,
/// a value past U+10FFFF), which reads as U+FFFD and moves `pos` one byte on, so every byte
/// is consumed exactly once.
bool ReadCodePoint(std::string_view text, std::size_t& pos, char32_t& codePoint);

/// The code point at `pos`, as ReadCodePoint reads it, moving `pos` past it.
char32_t NextCodePoint(std::string_view text, std::size_t& pos);

/// Length in 16-bit text units (characters past U+FFFF count two), as the game measures
/// names; a malformed byte counts one.
int Utf16Length(std::string_view text);

/// True when every byte of `text` belongs to a well-formed UTF-8 sequence.
bool IsValidUtf8(std::string_view text);

/// Where the last code point of `text` starts (0 for an empty text).
std::size_t LastCodePointStart(std::string_view text);

}  // namespace plumora
