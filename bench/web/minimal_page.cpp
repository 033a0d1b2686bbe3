// The yardstick of the game page's start: the least SDL2 page there is, one window and one
// rectangle, built by scripts/web beside the game with the same toolchain and libraries.
// It marks its first drawn frame as the game's page does.
#include <SDL.h>
#include <emscripten.h>

namespace {
SDL_Renderer* renderer = nullptr;
bool marked = false;

void Frame() {
  SDL_SetRenderDrawColor(renderer, 11, 16, 38, 255);
  SDL_RenderClear(renderer);
  SDL_SetRenderDrawColor(renderer, 255, 95, 162, 255);
  const SDL_Rect rect{180, 380, 180, 200};
  SDL_RenderFillRect(renderer, &rect);
  SDL_RenderPresent(renderer);
  if (!marked) {
    marked = true;
    EM_ASM(performance.mark('plumora-first-frame'));
  }
}
}  // namespace

int main() {
  SDL_Init(SDL_INIT_VIDEO);
  SDL_Window* window = SDL_CreateWindow("minimal", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 540, 960, 0);
  renderer = SDL_CreateRenderer(window, -1, 0);
  emscripten_set_main_loop(Frame, 0, false);
  return 0;
}
