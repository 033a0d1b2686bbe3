#pragma once
// The score board's words: the warnings of the name panel, the status line under the tables,
// and how the board's answers go into the log and into table cells.
#include <cstddef>
#include <string>
#include <string_view>

#include "scoreboard/player_name.h"

namespace plumora {

struct HttpAnswer;

namespace board_texts {

/// The name panel's warnings.
inline constexpr std::string_view kTooLong = "max length: 15 characters";
inline constexpr std::string_view kEmpty = "choose a name";
inline constexpr std::string_view kNotSaved = "not saved: try again";

/// The warning for a name the board would refuse; empty for `NameFault::None`.
std::string_view NameWarning(scoreboard::NameFault fault);
/// The warning when the upload of the name failed.
std::string_view UploadFailed(const HttpAnswer& answer);
/// The status line after a failed request: no answer at all, or an answer that was no good.
std::string_view StatusLine(const HttpAnswer& answer);

/// Longest answer text a log line carries; the rest is counted, not written.
inline constexpr std::size_t kLoggedBytes = 200;
/// Longest text a table cell shows: past any name, score or coin count the board keeps.
inline constexpr std::size_t kCellBytes = 48;

/// `text` as a screen or a log line can carry it: at most `maxBytes`, cut on a character
/// boundary with "…", and bytes that are no text (malformed UTF-8, control characters) each
/// shown as U+FFFD, so a careless board's list can neither break the screen dump's JSON nor
/// the one-line cells.
std::string Printable(std::string_view text, std::size_t maxBytes);
/// An answer as a log line carries it: whole up to `kLoggedBytes`, else its start (cut on a
/// character boundary) and its size.
std::string Logged(std::string_view text);

}  // namespace board_texts
}  // namespace plumora
