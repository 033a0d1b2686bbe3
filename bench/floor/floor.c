/* The floor of any SDL game on this machine: what it costs to start SDL, SDL_image, SDL_ttf
 * and SDL_mixer (on their dummy drivers), draw one 1080 x 1920 frame with a line of
 * Comfortaa on the software renderer, and exit. scripts/bench-start measures the game's
 * headless start against it.
 * Usage: plumora-floor [FONT.ttf]   (default: the game's font) */
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>
#include <stdio.h>

#ifndef PLUMORA_FLOOR_FONT
#define PLUMORA_FLOOR_FONT "/usr/share/fonts/truetype/comfortaa/Comfortaa-Regular.ttf"
#endif

static int fail(const char* what, const char* why) {
  fprintf(stderr, "plumora-floor: %s: %s\n", what, why);
  return 1;
}

int main(int argc, char** argv) {
  const char* font_path = argc > 1 ? argv[1] : PLUMORA_FLOOR_FONT;
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
  SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_AUDIO | SDL_INIT_EVENTS) != 0) return fail("SDL", SDL_GetError());
  if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) return fail("SDL_image", IMG_GetError());
  if (TTF_Init() != 0) return fail("SDL_ttf", TTF_GetError());
  if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) return fail("SDL_mixer", Mix_GetError());

  SDL_Surface* frame = SDL_CreateRGBSurfaceWithFormat(0, 1080, 1920, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = frame != NULL ? SDL_CreateSoftwareRenderer(frame) : NULL;
  if (renderer == NULL) return fail("software renderer", SDL_GetError());
  TTF_Font* font = TTF_OpenFont(font_path, 72);
  if (font == NULL) return fail(font_path, TTF_GetError());
  const SDL_Color white = {255, 255, 255, 255};
  SDL_Surface* text = TTF_RenderUTF8_Blended(font, "PLUMORA", white);
  SDL_Texture* texture = text != NULL ? SDL_CreateTextureFromSurface(renderer, text) : NULL;
  if (texture == NULL) return fail("text", SDL_GetError());

  SDL_SetRenderDrawColor(renderer, 24, 26, 64, 255);
  SDL_RenderClear(renderer);
  const SDL_Rect at = {(1080 - text->w) / 2, (1920 - text->h) / 2, text->w, text->h};
  SDL_RenderCopy(renderer, texture, NULL, &at);
  SDL_RenderPresent(renderer);

  SDL_DestroyTexture(texture);
  SDL_FreeSurface(text);
  TTF_CloseFont(font);
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(frame);
  Mix_CloseAudio();
  TTF_Quit();
  IMG_Quit();
  SDL_Quit();
  return 0;
}
