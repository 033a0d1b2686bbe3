#pragma once
#include <cstdint>

namespace plumora::bench {

/// SDL's heap allocations so far (SDL_malloc, SDL_calloc, SDL_realloc, which SDL_image and
/// SDL_ttf use too), counted through SDL's memory hooks; -1 when SDL would not take them.
std::int64_t SdlAllocationCount();

}  // namespace plumora::bench
