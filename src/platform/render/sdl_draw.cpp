#include "platform/render/sdl_draw.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "platform/log/log.h"
#include "platform/render/texture_cache.h"

namespace plumora {

// The list's vertices go to SDL as they are, without a copy.
static_assert(sizeof(DrawVertex) == sizeof(SDL_Vertex));
static_assert(offsetof(DrawVertex, position) == offsetof(SDL_Vertex, position));
static_assert(offsetof(DrawVertex, r) == offsetof(SDL_Vertex, color));
static_assert(offsetof(DrawVertex, uv) == offsetof(SDL_Vertex, tex_coord));

namespace {
SDL_BlendMode SdlBlend(BlendMode mode) { return mode == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND; }

Uint8 Byte(float v) { return static_cast<Uint8>(std::lround(Clamp(v, 0, 1) * 255.0f)); }
}  // namespace

SdlDraw::SdlDraw(SDL_Renderer* renderer, TextureCache& textures) : renderer_(renderer), textures_(textures) {}

SdlDraw::~SdlDraw() {
  if (bloom_ != nullptr) SDL_DestroyTexture(bloom_);
}

void SdlDraw::Clear(Color color) {
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, Byte(color.r), Byte(color.g), Byte(color.b), 255);
  SDL_RenderClear(renderer_);
}

void SdlDraw::Items(const DrawList& list, std::span<const DrawItem> items, bool bloomOnly) {
  const auto* vertices = reinterpret_cast<const SDL_Vertex*>(list.Vertices().data());
  const int* indices = list.Indices().data();
  bool clipped = false;
  for (const DrawItem& item : items) {
    if ((bloomOnly && !item.bloom) || item.indexCount == 0) continue;
    SDL_Texture* texture = nullptr;
    if (item.kind == DrawItemKind::Sprite) {
      texture = textures_.ForSprite(*item.sprite, item.rasterScale);
      if (texture == nullptr) continue;
    } else if (item.kind == DrawItemKind::Text) {
      texture = textures_.ForText(*item.text);
      if (texture == nullptr) continue;
    }
    const SDL_BlendMode blend = bloomOnly ? SDL_BLENDMODE_ADD : SdlBlend(item.blend);
    if (texture != nullptr) {
      SDL_SetTextureBlendMode(texture, blend);
    } else {
      SDL_SetRenderDrawBlendMode(renderer_, blend);
    }
    if (item.clipped) {
      const SDL_Rect rect{static_cast<int>(std::floor(item.clip.min.x)),
                          static_cast<int>(std::floor(static_cast<float>(list.Height()) - item.clip.max.y)),
                          static_cast<int>(std::ceil(item.clip.Width())), static_cast<int>(std::ceil(item.clip.Height()))};
      SDL_RenderSetClipRect(renderer_, &rect);
      clipped = true;
    } else if (clipped) {
      SDL_RenderSetClipRect(renderer_, nullptr);
      clipped = false;
    }
    SDL_RenderGeometry(renderer_, texture, vertices + item.firstVertex, static_cast<int>(item.vertexCount),
                       indices + item.firstIndex, static_cast<int>(item.indexCount));
  }
  if (clipped) SDL_RenderSetClipRect(renderer_, nullptr);
}

bool SdlDraw::EnsureBloomTarget(int width, int height, int downscale) {
  const int w = std::max(1, width / downscale);
  const int h = std::max(1, height / downscale);
  if (bloom_ != nullptr && w == bloomWidth_ && h == bloomHeight_) return true;
  if (bloomFailed_) return false;
  if (bloom_ != nullptr) SDL_DestroyTexture(bloom_);
  bloom_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
  if (bloom_ == nullptr) {
    // Without render targets the frame is simply drawn without its glow.
    Log::Warning(std::string("render: no bloom on this display: ") + SDL_GetError());
    bloomFailed_ = true;
    return false;
  }
  SDL_SetTextureScaleMode(bloom_, SDL_ScaleModeLinear);
  SDL_SetTextureBlendMode(bloom_, SDL_BLENDMODE_ADD);
  bloomWidth_ = w;
  bloomHeight_ = h;
  return true;
}

void SdlDraw::Bloom(const DrawList& list, const PostProcessingProfile& profile) {
  const float amount = profile.bloomIntensity * profile.bloomStrength;
  if (!profile.bloomEnabled || amount <= 0) return;
  const bool any = std::any_of(list.WorldItems().begin(), list.WorldItems().end(),
                               [](const DrawItem& item) { return item.bloom; });
  if (!any) return;
  const int downscale = std::max(1, profile.bloomDownscale);
  if (!EnsureBloomTarget(list.Width(), list.Height(), downscale)) return;

  // The bright items, added up on opaque black at a fraction of the frame's size.
  SDL_SetRenderTarget(renderer_, bloom_);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  SDL_RenderSetScale(renderer_, static_cast<float>(bloomWidth_) / static_cast<float>(list.Width()),
                     static_cast<float>(bloomHeight_) / static_cast<float>(list.Height()));
  Items(list, list.WorldItems(), true);
  SDL_RenderSetScale(renderer_, 1, 1);
  SDL_SetRenderTarget(renderer_, nullptr);

  // Stretched back with linear filtering, which is what spreads the glow, and added once
  // per whole unit of the amount (a colour modulation cannot exceed one).
  for (float left = amount; left > 0; left -= 1) {
    const Uint8 m = Byte(std::min(left, 1.0f));
    SDL_SetTextureColorMod(bloom_, m, m, m);
    SDL_RenderCopy(renderer_, bloom_, nullptr, nullptr);
  }
}

}  // namespace plumora
