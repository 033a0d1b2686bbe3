#pragma once
#include <cstdint>

namespace plumora {

/// The game's one random generator (PCG32), seedable so a run can be replayed exactly.
/// Float draws in [a, b] may return either end; integer draws in [a, b) exclude b and
/// return a when b <= a.
class Random {
 public:
  static void Seed(std::uint64_t seed);
  /// A float in [min, max], both ends included.
  static float Range(float min, float max);
  /// An integer in [min, max), or min when max <= min.
  static int Range(int min, int max);
  /// A float in [0, 1].
  static float Value();
  /// The raw next 32 bits.
  static std::uint32_t Next();
};

}  // namespace plumora
