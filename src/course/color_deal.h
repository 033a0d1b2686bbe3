#pragma once
#include <array>
#include <cstddef>

#include "common/colors.h"
#include "platform/log/assert.h"
#include "platform/random/random.h"

namespace plumora {

/// Deals the colours 0 .. n-1 over n parts in a random order, so each colour shows exactly
/// once: for each part in index order, one of the colours still left, drawn as an integer
/// in [0, colours left). Calls `paint(part, colour)` for each part.
/// @warning There are only kColorCount colours to deal.
template <typename Paint>
void DealColors(int n, Paint&& paint) {
  PLUMORA_ASSERT(n >= 0 && n <= kColorCount, "A four-colour obstacle has at most one part per colour.");
  std::array<int, kColorCount> left{};
  for (int i = 0; i < n; ++i) left[static_cast<std::size_t>(i)] = i;
  int size = n;
  for (int part = 0; part < n; ++part) {
    const int k = Random::Range(0, size);
    paint(part, left[static_cast<std::size_t>(k)]);
    for (int j = k; j + 1 < size; ++j) left[static_cast<std::size_t>(j)] = left[static_cast<std::size_t>(j + 1)];
    --size;
  }
}

}  // namespace plumora
