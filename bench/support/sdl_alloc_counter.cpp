/*
 * Counts SDL's heap requests by wrapping the allocator SDL already had: each wrapper adds one to a
 * shared atomic, then forwards to the saved function.
 */
#include "support/sdl_alloc_counter.h"

#include <SDL.h>

#include <atomic>

namespace {
std::atomic<std::int64_t> g_sdlAllocations{0};
SDL_malloc_func g_malloc;
SDL_calloc_func g_calloc;
SDL_realloc_func g_realloc;
SDL_free_func g_free;

void* SDLCALL CountMalloc(size_t size) {
  ++g_sdlAllocations;
  return g_malloc(size);
}
void* SDLCALL CountCalloc(size_t n, size_t size) {
  ++g_sdlAllocations;
  return g_calloc(n, size);
}
void* SDLCALL CountRealloc(void* p, size_t size) {
  ++g_sdlAllocations;
  return g_realloc(p, size);
}

// Installed before main, as SDL asks, so every SDL allocation goes through the counter.
const bool g_hooked = [] {
  // The originals are saved first because the wrappers call through them; free is handed back
  // unwrapped, since only requests are counted.
  SDL_GetMemoryFunctions(&g_malloc, &g_calloc, &g_realloc, &g_free);
  return SDL_SetMemoryFunctions(CountMalloc, CountCalloc, CountRealloc, g_free) == 0;
}();
}  // namespace

namespace plumora::bench {
std::int64_t SdlAllocationCount() { return g_hooked ? g_sdlAllocations.load(std::memory_order_relaxed) : -1; }
}  // namespace plumora::bench
