#pragma once
// Counts of a run (score, coins) that hold at the largest int instead of wrapping round to a
// negative number: a player who got that far keeps the most the counter can say.
#include <cstdint>
#include <limits>

namespace plumora {

/// a + b, held within the range of int.
constexpr int SaturatingAdd(int a, int b) {
  const std::int64_t sum = std::int64_t{a} + b;
  if (sum > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  if (sum < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  return static_cast<int>(sum);
}

/// The whole part of a count kept in a float (the count-ups), truncated towards zero and held
/// within the range of int: floats round the largest counts up past the largest int.
constexpr int WholeOf(float value) {
  constexpr float kLargest = static_cast<float>(std::numeric_limits<int>::max());
  constexpr float kSmallest = static_cast<float>(std::numeric_limits<int>::min());
  if (value >= kLargest) return std::numeric_limits<int>::max();
  if (value <= kSmallest) return std::numeric_limits<int>::min();
  return static_cast<int>(value);
}

}  // namespace plumora
