// Linked into the benchmark build of the page only: counts every allocation the game makes
// (C++'s and SDL's), so the page's script can tell what a frame allocates, and says what the
// frame was (a run in play, a stopped run, which run), so it can tell steady play apart.
#include <SDL.h>
#include <emscripten.h>

#include <cmath>
#include <cstdlib>
#include <new>

#include "platform/render/renderer.h"
#include "platform/render/screen.h"
#include "platform/render/texture_cache.h"
#include "platform/time/clock.h"
#include "platform/ui/widget_finder.h"
#include "run/game_manager.h"

namespace {
// The game's own (C++) allocations and SDL's, apart: the desktop's benchmarks count them so.
unsigned allocations = 0;
unsigned sdlAllocations = 0;

void* Counted(std::size_t size) {
  ++allocations;
  if (void* block = std::malloc(size == 0 ? 1 : size)) return block;
  throw std::bad_alloc();
}

void* SDLCALL SdlMalloc(std::size_t size) {
  ++sdlAllocations;
  return std::malloc(size);
}
void* SDLCALL SdlCalloc(std::size_t count, std::size_t size) {
  ++sdlAllocations;
  return std::calloc(count, size);
}
void* SDLCALL SdlRealloc(void* block, std::size_t size) {
  ++sdlAllocations;
  return std::realloc(block, size);
}
void SDLCALL SdlFree(void* block) { std::free(block); }

// Before main, so SDL's first allocation is counted too.
const bool kSdlCounted = SDL_SetMemoryFunctions(SdlMalloc, SdlCalloc, SdlRealloc, SdlFree) == 0;
}  // namespace

void* operator new(std::size_t size) { return Counted(size); }
void* operator new[](std::size_t size) { return Counted(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  ++allocations;
  return std::malloc(size == 0 ? 1 : size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
  ++allocations;
  return std::malloc(size == 0 ? 1 : size);
}
void operator delete(void* block) noexcept { std::free(block); }
void operator delete[](void* block) noexcept { std::free(block); }
void operator delete(void* block, std::size_t) noexcept { std::free(block); }
void operator delete[](void* block, std::size_t) noexcept { std::free(block); }

/// The game's allocations so far (the page's script reads them between animation frames).
extern "C" EMSCRIPTEN_KEEPALIVE unsigned plumora_allocations() { return allocations; }
/// SDL's allocations so far; none counted when SDL would not take the counting functions.
extern "C" EMSCRIPTEN_KEEPALIVE unsigned plumora_sdl_allocations() { return kSdlCounted ? sdlAllocations : 0; }

/// What the last frame was: 0 no run (another scene), 1 a run in play, 2 a run stopped (the
/// revive offer, the game-over panel, the pause menu: play stands still at time scale 0).
extern "C" EMSCRIPTEN_KEEPALIVE int plumora_play_state() {
  const plumora::GameManager* manager = plumora::GameManager::instance.Get();
  if (manager == nullptr) return 0;
  return manager->gameOver || manager->gamePaused || plumora::Time::TimeScale() == 0 ? 2 : 1;
}
/// Where the visible "ReplayGame" button (the game-over panel's) is, as a scripted tap
/// presses it: (x << 16) | y in the 1080 x 1920 reference, origin top-left; 0 while none
/// shows. Asked between frames by the bench, whose looking is not a frame's: what it
/// allocates is left out of the counts.
extern "C" EMSCRIPTEN_KEEPALIVE unsigned plumora_replay_point() {
  const unsigned ours = allocations, sdl = sdlAllocations;
  static plumora::WidgetFinder finder;
  finder.Refresh();
  unsigned point = 0;
  if (const plumora::VisibleWidget* replay = finder.Find("ReplayGame").first) {
    const plumora::ReferencePoint at = plumora::Screen::ToReference(replay->screenRect.Center());
    point = (static_cast<unsigned>(std::lround(at.x)) << 16) | static_cast<unsigned>(std::lround(at.y));
  }
  allocations = ours;
  sdlAllocations = sdl;
  return point;
}
/// Pictures made so far: sprites rasterised (a picture, or a size of it, shown for the first
/// time), texts given a new place (a new text, or one grown past its raster) and atlas pages
/// made (the pictures' store growing to a new page).
extern "C" EMSCRIPTEN_KEEPALIVE int plumora_pictures_made() {
  const plumora::Renderer* renderer = plumora::Renderer::Active();
  if (renderer == nullptr) return 0;
  const plumora::TextureCache& textures = renderer->Textures();
  return textures.SpriteRasterCount() + textures.TextPlacementCount() + textures.AtlasPages();
}
/// A number that changes when a new run's scene is loaded (the run's manager's handle).
extern "C" EMSCRIPTEN_KEEPALIVE unsigned plumora_run_id() {
  const plumora::GameManager* manager = plumora::GameManager::instance.Get();
  return manager == nullptr ? 0 : (manager->HandleGeneration() << 12) ^ manager->HandleIndex();
}
