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
constexpr std::int64_t kUnusedFrames = 600;
constexpr std::int64_t kSweepEvery = 120;
constexpr std::uint64_t kTextKey = 1ull << 63;

std::uint64_t SpriteKey(const Sprite& sprite, int step) {
  return (static_cast<std::uint64_t>(sprite.Id()) << 16) | static_cast<std::uint64_t>(step + 0x8000);
}

SDL_Texture* Upload(SDL_Renderer* renderer, SDL_Surface* surface) {
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
  if (texture != nullptr) {
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  }
  return texture;
}
}  // namespace

TextureCache::TextureCache(SDL_Renderer* renderer) : renderer_(renderer) { entries_.reserve(512); }

TextureCache::~TextureCache() {
  for (auto& [key, entry] : entries_) {
    if (entry.texture != nullptr) SDL_DestroyTexture(entry.texture);
  }
}

SDL_Texture* TextureCache::ForSprite(const Sprite& sprite, float rasterScale) {
  if (!sprite.IsValid() || rasterScale <= 0) return nullptr;
  const Vec2 size = sprite.PixelSize();
  // Quarter-octave steps, capped so the larger side stays within kMaxRasterSide.
  const float cap = kMaxRasterSide / std::max(size.x, size.y);
  int step = static_cast<int>(std::ceil(4 * std::log2(std::min(rasterScale, cap)) - 1e-4f));
  if (std::exp2(static_cast<float>(step) / 4) > cap) --step;
  step = std::clamp(step, -0x7FFF, 0x7FFF);
  Entry& entry = entries_[SpriteKey(sprite, step)];
  entry.lastUsed = frame_;
  if (entry.texture != nullptr || entry.version != 0) return entry.texture;
  entry.version = 1;  // tried: a failure is not retried every frame
  const float scale = std::exp2(static_cast<float>(step) / 4);
  const int w = std::max(1, static_cast<int>(std::ceil(size.x * scale)));
  const int h = std::max(1, static_cast<int>(std::ceil(size.y * scale)));
  SDL_RWops* source = SDL_RWFromConstMem(sprite.Svg().data(), static_cast<int>(sprite.Svg().size()));
  SDL_Surface* raster = source != nullptr ? IMG_LoadSizedSVG_RW(source, w, h) : nullptr;
  if (source != nullptr) SDL_RWclose(source);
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
