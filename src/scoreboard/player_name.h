#pragma once
#include <optional>
#include <string_view>

namespace plumora::scoreboard {

/// Longest name the board takes, in 16-bit text units.
inline constexpr int kMaxNameUnits = 15;

/// Length of UTF-8 `text` in 16-bit text units (characters past U+FFFF count two); nothing
/// when `text` is not valid UTF-8 (overlong forms, surrogates and cut sequences included).
std::optional<int> Utf16Units(std::string_view text);

/// What the name panel makes of a typed name, checked in this order.
enum class NameChoice { Accepted, TooLong, Empty };
/// The name panel's check. A text that is not valid UTF-8 counts one unit per byte.
NameChoice CheckChosenName(std::string_view name);

/// Why the server refuses a name: anything that would break the list every client parses.
enum class NameFault { None, Empty, TooLong, NotUtf8, Separator, Control, EdgeSpace };
/// The server's check of a name.
NameFault CheckBoardName(std::string_view name);

}  // namespace plumora::scoreboard
