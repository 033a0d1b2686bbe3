#pragma once
// The three kinds of stored setting, each a key with the value it reads as when missing. The
// game's own keys are defined once, with these types, in common/settings_keys.h.
#include <cstdint>
#include <limits>
#include <string_view>

namespace plumora {

/// A stored integer, kept within [min, max]: a value read outside the range is brought into
/// it (with one warning line), and a value written outside it is stored at the nearer end.
struct StoredInt {
  std::string_view key;
  int defaultValue = 0;
  int min = std::numeric_limits<int>::min();
  int max = std::numeric_limits<int>::max();

  /// `value` brought into the range; a sum of two ints in 64 bits cannot wrap, so counters
  /// add in 64 bits and clamp here.
  constexpr int Clamp(std::int64_t value) const {
    if (value < min) return min;
    if (value > max) return max;
    return static_cast<int>(value);
  }
};

/// A stored float.
struct StoredFloat {
  std::string_view key;
  float defaultValue = 0;
};

/// A stored string.
struct StoredString {
  std::string_view key;
  std::string_view defaultValue = "";
};

}  // namespace plumora
