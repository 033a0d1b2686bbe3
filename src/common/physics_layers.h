#pragma once

namespace plumora {

/// The physics layers of the run. The world's matrix makes kPassedLayer ignore the bird.
/// Everything that can touch the bird.
inline constexpr int kDefaultLayer = 0;
/// The bird itself, so that passed parts can ignore just the bird.
inline constexpr int kBirdLayer = 8;
/// Scored rings and circle elements, fired triggers, open border bars.
inline constexpr int kPassedLayer = 9;
/// Closed border bars.
inline constexpr int kClosedBorderLayer = 11;

}  // namespace plumora
