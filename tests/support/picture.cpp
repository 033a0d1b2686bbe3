/*
 * Loads an image file through SDL_image and copies it into tightly packed pixels, adding a test
 * failure when loading or conversion fails.
 */
#include "support/picture.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstring>

namespace plumora::test {

std::optional<Picture> ReadPicture(const std::filesystem::path& file) {
  SDL_Surface* loaded = IMG_Load(file.string().c_str());
  if (loaded == nullptr) {
    ADD_FAILURE() << "cannot read " << file << ": " << IMG_GetError();
    return std::nullopt;
  }
  // RGBA32 lays the bytes out as r, g, b, a on any byte order, which matches the fields of Pixel.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (rgba == nullptr) {
    ADD_FAILURE() << "cannot convert " << file << ": " << SDL_GetError();
    return std::nullopt;
  }
  Picture picture{.width = rgba->w, .height = rgba->h};
  picture.pixels.resize(static_cast<std::size_t>(rgba->w) * static_cast<std::size_t>(rgba->h));
  for (int y = 0; y < rgba->h; ++y) {
    // Rows are copied singly because a surface's pitch may include padding: at width 3 only 12
    // bytes are taken per row.
    std::memcpy(&picture.pixels[static_cast<std::size_t>(y * rgba->w)],
                static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch,
                static_cast<std::size_t>(rgba->w) * sizeof(Pixel));
  }
  SDL_FreeSurface(rgba);
  return picture;
}

}  // namespace plumora::test
