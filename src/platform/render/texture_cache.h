#pragma once
#include <cstdint>
#include <unordered_map>

#include "platform/core/math.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace plumora {

class Sprite;
class CachedText;

/// The textures of one SDL renderer: sprites rasterised at the sizes the screen needs and
/// texts uploaded from their cached rasters; a texture unused for a while is let go.
/// Sprite sizes are rounded up to steps of a quarter octave, so a sprite that grows or
/// shrinks smoothly is rasterised a handful of times, not every frame, and the renderer
/// scales the rest of the way. A software renderer scales slowly but copies unscaled
/// pictures fast, so with `exactSizes` upright quads get rasters of exactly their size.
class TextureCache {
 public:
  TextureCache(SDL_Renderer* renderer, bool exactSizes);
  ~TextureCache();
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  /// The sprite rasterised for drawing it `size` pixels large (`exact`: for an upright
  /// quad); nullptr when it cannot be rasterised (logged once per size).
  SDL_Texture* ForSprite(const Sprite& sprite, Vec2 size, bool exact);
  /// The text's texture, uploaded again when its raster changed; nullptr for no raster.
  SDL_Texture* ForText(const CachedText& text);
  /// Marks the end of a drawn frame and lets go of textures unused for a while.
  void EndFrame();

  /// Sprite rasterisations so far.
  int SpriteRasterCount() const { return spriteRasters_; }
  /// Text uploads so far.
  int TextUploadCount() const { return textUploads_; }
  /// Textures held now.
  int Size() const { return static_cast<int>(entries_.size()); }

 private:
  struct Entry {
    SDL_Texture* texture = nullptr;
    std::uint64_t version = 0;
    std::int64_t lastUsed = 0;
  };

  SDL_Renderer* renderer_;
  bool exactSizes_;
  std::unordered_map<std::uint64_t, Entry> entries_;
  std::int64_t frame_ = 0;
  int spriteRasters_ = 0;
  int textUploads_ = 0;
};

}  // namespace plumora
