#include "platform/render/texture_cache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "platform/log/log.h"
#include "platform/render/sprite.h"
#include "platform/render/text.h"

namespace plumora {

namespace {
// Rasters stay within what every SDL renderer accepts.
constexpr float kMaxRasterSide = 2048;
// Drawn frames a texture may go unused before it is let go, and how often to look.
constexpr std::int64_t kUnusedFrames = 120;
constexpr std::int64_t kSweepEvery = 60;
constexpr std::uint64_t kTextKey = 1ull << 63;  // sprite ids stay below 2^31

// Sprite keys: the sprite's id, then either an exact raster size or a size step.
std::uint64_t ExactKey(const Sprite& sprite, int w, int h) {
  return (static_cast<std::uint64_t>(sprite.Id()) << 32) | (static_cast<std::uint64_t>(w) << 16) |
         static_cast<std::uint64_t>(h);
}
std::uint64_t StepKey(const Sprite& sprite, int step) {
  return (static_cast<std::uint64_t>(sprite.Id()) << 32) | (1ull << 31) | static_cast<std::uint64_t>(step + 0x8000);
}

SDL_Texture* Upload(SDL_Renderer* renderer, SDL_Surface* surface) {
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
  if (texture != nullptr) {
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  }
  return texture;
}
// The sprite at exactly w x h pixels. The rasteriser keeps the picture's shape, so a
// picture stretched along one side is drawn at the larger scale and resampled once here.
SDL_Surface* Rasterise(const Sprite& sprite, int w, int h) {
  const Vec2 picture = sprite.PixelSize();
  const float scale = std::max(static_cast<float>(w) / picture.x, static_cast<float>(h) / picture.y);
  SDL_RWops* source = SDL_RWFromConstMem(sprite.Svg().data(), static_cast<int>(sprite.Svg().size()));
  if (source == nullptr) return nullptr;
  SDL_Surface* raster = IMG_LoadSizedSVG_RW(source, std::max(w, static_cast<int>(std::ceil(picture.x * scale))),
                                            std::max(h, static_cast<int>(std::ceil(picture.y * scale))));
  SDL_RWclose(source);
  if (raster == nullptr || (raster->w == w && raster->h == h)) return raster;
  SDL_Surface* exact = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, raster->format->format);
  if (exact != nullptr && SDL_SoftStretchLinear(raster, nullptr, exact, nullptr) != 0) {
    SDL_FreeSurface(exact);
    exact = nullptr;
  }
  SDL_FreeSurface(raster);
  return exact;
}
}  // namespace

TextureCache::TextureCache(SDL_Renderer* renderer, bool exactSizes) : renderer_(renderer), exactSizes_(exactSizes) {
  entries_.reserve(512);
}

TextureCache::~TextureCache() {
  for (auto& [key, entry] : entries_) {
    if (entry.texture != nullptr) SDL_DestroyTexture(entry.texture);
  }
}

SDL_Texture* TextureCache::ForSprite(const Sprite& sprite, Vec2 size, bool exact) {
  if (!sprite.IsValid() || size.x < 0.5f || size.y < 0.5f) return nullptr;
  const Vec2 picture = sprite.PixelSize();
  int w = 0;
  int h = 0;
  std::uint64_t key = 0;
  if (exact && exactSizes_ && size.x <= kMaxRasterSide && size.y <= kMaxRasterSide) {
    // Truncated as the software renderer truncates a quad's size before copying it.
    w = static_cast<int>(size.x);
    h = static_cast<int>(size.y);
    key = ExactKey(sprite, w, h);
  } else {
    // Quarter-octave steps of the larger scale, capped within kMaxRasterSide.
    const float cap = kMaxRasterSide / std::max(picture.x, picture.y);
    const float wanted = std::min(std::max(size.x / picture.x, size.y / picture.y), cap);
    int step = static_cast<int>(std::ceil(4 * std::log2(wanted) - 1e-4f));
    if (std::exp2(static_cast<float>(step) / 4) > cap) --step;
    step = std::clamp(step, -0x7FFF, 0x7FFF);
    const float scale = std::exp2(static_cast<float>(step) / 4);
    w = std::max(1, static_cast<int>(std::ceil(picture.x * scale)));
    h = std::max(1, static_cast<int>(std::ceil(picture.y * scale)));
    key = StepKey(sprite, step);
  }
  Entry& entry = entries_[key];
  entry.lastUsed = frame_;
  if (entry.texture != nullptr || entry.version != 0) return entry.texture;
  entry.version = 1;  // tried: a failure is not retried every frame
  SDL_Surface* raster = Rasterise(sprite, w, h);
  if (raster == nullptr) {
    Log::Error("render: cannot rasterise " + sprite.Name() + ": " + IMG_GetError());
    return nullptr;
  }
  entry.texture = Upload(renderer_, raster);
  SDL_FreeSurface(raster);
  ++spriteRasters_;
  return entry.texture;
}

SDL_Texture* TextureCache::ForText(const CachedText& text) {
  Entry& entry = entries_[kTextKey | text.Id()];
  entry.lastUsed = frame_;
  const std::uint64_t version = text.Version();
  if (entry.version == version) return entry.texture;
  if (entry.texture != nullptr) SDL_DestroyTexture(entry.texture);
  entry.version = version;
  entry.texture = text.Surface() != nullptr ? Upload(renderer_, text.Surface()) : nullptr;
  ++textUploads_;
  return entry.texture;
}

void TextureCache::EndFrame() {
  ++frame_;
  if (frame_ % kSweepEvery != 0) return;
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (frame_ - it->second.lastUsed > kUnusedFrames) {
      if (it->second.texture != nullptr) SDL_DestroyTexture(it->second.texture);
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace plumora
