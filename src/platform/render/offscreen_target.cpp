/*
 * Pairs an SDL surface with a software renderer that draws into it. Create makes both and passes
 * them to the constructor, and from then on the target owns them and frees them in its destructor.
 */
#include "platform/render/offscreen_target.h"

#include <SDL.h>

#include "platform/log/log.h"

namespace plumora {

std::unique_ptr<OffscreenTarget> OffscreenTarget::Create(int width, int height, bool everyFrame) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = surface != nullptr ? SDL_CreateSoftwareRenderer(surface) : nullptr;
  if (renderer == nullptr) {
    Log::Error(std::string("render: cannot make an off-screen picture: ") + SDL_GetError());
    // Reached with a null surface too when that was what failed; SDL_FreeSurface ignores null.
    SDL_FreeSurface(surface);
    return nullptr;
  }
  return std::make_unique<OffscreenTarget>(surface, renderer, width, height, everyFrame);
}

OffscreenTarget::OffscreenTarget(SDL_Surface* surface, SDL_Renderer* renderer, int width, int height,
                                 bool everyFrame)
    : surface_(surface), renderer_(renderer), width_(width), height_(height), everyFrame_(everyFrame) {}

OffscreenTarget::~OffscreenTarget() {
  // The renderer draws into the surface, so it goes first.
  SDL_DestroyRenderer(renderer_);
  SDL_FreeSurface(surface_);
}

// The software renderer draws as commands are flushed; flushing finishes the picture.
void OffscreenTarget::Present() { SDL_RenderFlush(renderer_); }

}  // namespace plumora
