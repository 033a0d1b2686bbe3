#pragma once
#include <string>
#include <string_view>

namespace plumora::scoreboard {

/// MD5 of the bytes of `text` (UTF-8 as the game holds it), as 32 lowercase hex digits.
std::string Md5Hex(std::string_view text);

/// Compares two hashes in time that does not depend on where they differ, so a server
/// answer's timing does not reveal how much of a guessed hash was right.
bool HashesEqual(std::string_view a, std::string_view b);

}  // namespace plumora::scoreboard
