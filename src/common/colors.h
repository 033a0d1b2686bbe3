#pragma once

namespace plumora {

/// The four colours of the bird and of coloured parts. The values index the per-colour
/// material tables and are stored in scenes; they never change.
enum class Colors : int { Pink = 0, LightBlue = 1, Purple = 2, Yellow = 3 };

/// How many colours there are.
inline constexpr int kColorCount = 4;

}  // namespace plumora
