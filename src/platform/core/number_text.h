#pragma once
#include <cstddef>
#include <optional>
#include <string_view>

// Floating-point numbers to and from text, the same on every toolchain the game builds with
// (the browser's libc++ has no floating-point to_chars or from_chars). The texts are the C
// locale's, which the game never changes.
namespace plumora {

/// A float read from the start of `text` as from_chars reads one (no leading blank or plus
/// sign); `used` receives the characters it took. Nothing when the text starts with none.
std::optional<float> ReadFloat(std::string_view text, std::size_t& used);

/// Writes `value` with `digits` significant digits in the shortest of fixed and scientific
/// form (printf's %g, a stream's default for 6) into `out`; returns the characters written.
/// Warning: `out` holds at least 32 characters.
std::size_t WriteGeneral(double value, int digits, char* out);

/// The fewest significant digits that read back as `value` exactly, written as WriteGeneral
/// writes them; returns the characters written. Warning: `out` holds at least 32 characters.
std::size_t WriteShortest(float value, char* out);

}  // namespace plumora
