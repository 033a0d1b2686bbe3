/*
 * Compares SDL's current video driver name with the windowless ones, once video is known to be
 * initialised.
 */
#include "platform/render/display.h"

#include <SDL.h>

namespace plumora {

bool HasVisibleDisplay() {
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return false;
  const char* driver = SDL_GetCurrentVideoDriver();
  return driver != nullptr && SDL_strcmp(driver, "dummy") != 0 && SDL_strcmp(driver, "offscreen") != 0;
}

}  // namespace plumora
