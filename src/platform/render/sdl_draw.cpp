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

float Distance(SDL_FPoint a, SDL_FPoint b) { return std::hypot(b.x - a.x, b.y - a.y); }

// The size the whole picture of a quad item covers, from the vertices as they will be
// drawn (so a bloom pass's smaller vertices ask for a smaller raster).
Vec2 QuadRasterSize(const SDL_Vertex* v) {
  const float du = std::max(std::abs(v[1].tex_coord.x - v[0].tex_coord.x), 1e-3f);
  const float dv = std::max(std::abs(v[2].tex_coord.y - v[1].tex_coord.y), 1e-3f);
  return {Distance(v[0].position, v[1].position) / du, Distance(v[1].position, v[2].position) / dv};
}
}  // namespace

SdlDraw::SdlDraw(SDL_Renderer* renderer, TextureCache& textures) : renderer_(renderer), textures_(textures) {}

SdlDraw::~SdlDraw() {
  if (small_ != nullptr) SDL_DestroyTexture(small_);
  if (blur_ != nullptr) SDL_DestroyTexture(blur_);
  if (full_ != nullptr) SDL_DestroyTexture(full_);
}

void SdlDraw::Clear(Color color) {
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, Byte(color.r), Byte(color.g), Byte(color.b), 255);
  SDL_RenderClear(renderer_);
}

void SdlDraw::Count(SDL_Texture* texture) {
  ++stats_.drawCalls;
  if (texture != nullptr && texture != lastTexture_) ++stats_.textureSwitches;
  if (texture != nullptr) lastTexture_ = texture;
}

void SdlDraw::Copy(SDL_Texture* texture, const SDL_Rect* to) {
  Count(texture);
  SDL_RenderCopy(renderer_, texture, nullptr, to);
}

void SdlDraw::Items(const DrawList& list, std::span<const DrawItem> items) {
  Draw(list, items, reinterpret_cast<const SDL_Vertex*>(list.Vertices().data()), 1, false);
}

void SdlDraw::Draw(const DrawList& list, std::span<const DrawItem> items, const SDL_Vertex* vertices, float rasterScale,
                   bool bloomOnly) {
  const int* indices = list.Indices().data();
  bool clipped = false;
  for (const DrawItem& item : items) {
    if ((bloomOnly && !item.bloom) || item.indexCount == 0) continue;
    SDL_Texture* texture = nullptr;
    if (item.kind == DrawItemKind::Sprite) {
      const Vec2 size = item.exactRaster ? QuadRasterSize(vertices + item.firstVertex) : item.rasterSize * rasterScale;
      texture = textures_.ForSprite(*item.sprite, size, item.exactRaster);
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
                          static_cast<int>(std::ceil(item.clip.Width())),
                          static_cast<int>(std::ceil(item.clip.Height()))};
      SDL_RenderSetClipRect(renderer_, &rect);
      clipped = true;
    } else if (clipped) {
      SDL_RenderSetClipRect(renderer_, nullptr);
      clipped = false;
    }
    Count(texture);
    if (item.kind == DrawItemKind::Sprite && !bloomOnly) ++stats_.sprites;
    SDL_RenderGeometry(renderer_, texture, vertices + item.firstVertex, static_cast<int>(item.vertexCount),
                       indices + item.firstIndex, static_cast<int>(item.indexCount));
  }
  if (clipped) SDL_RenderSetClipRect(renderer_, nullptr);
}

SDL_Texture* SdlDraw::Target(SDL_Texture*& texture, int width, int height) {
  int w = 0, h = 0;
  if (texture != nullptr && SDL_QueryTexture(texture, nullptr, nullptr, &w, &h) == 0 && w == width && h == height) {
    return texture;
  }
  if (texture != nullptr) SDL_DestroyTexture(texture);
  texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
  if (texture == nullptr) {
    // Without render targets the frame is simply drawn without its glow.
    Log::Warning(std::string("render: no bloom on this display: ") + SDL_GetError());
    bloomFailed_ = true;
    return nullptr;
  }
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  return texture;
}

void SdlDraw::Blur(SDL_Texture* from, SDL_Texture* to, int width, int height, int dx, int dy) {
  // Five taps a pixel apart, weighted 1 2 3 2 1: a small tent that, stretched eightfold,
  // spreads the glow about two dozen pixels.
  constexpr int kWeights[] = {1, 2, 3, 2, 1};
  SDL_SetRenderTarget(renderer_, to);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  SDL_SetTextureBlendMode(from, SDL_BLENDMODE_ADD);
  for (int k = -2; k <= 2; ++k) {
    const auto m = static_cast<Uint8>(255 * kWeights[k + 2] / 9);
    SDL_SetTextureColorMod(from, m, m, m);
    const SDL_Rect at{k * dx, k * dy, width, height};
    Copy(from, &at);
  }
  SDL_SetTextureColorMod(from, 255, 255, 255);
}

void SdlDraw::Bloom(const DrawList& list, const PostProcessingProfile& profile) {
  const float amount = profile.bloomIntensity * profile.bloomStrength;
  if (!profile.bloomEnabled || amount <= 0 || bloomFailed_) return;
  const bool any = std::any_of(list.WorldItems().begin(), list.WorldItems().end(),
                               [](const DrawItem& item) { return item.bloom; });
  if (!any) return;
  const int downscale = std::max(1, profile.bloomDownscale);
  const int w = std::max(1, list.Width() / downscale);
  const int h = std::max(1, list.Height() / downscale);
  if (Target(small_, w, h) == nullptr || Target(blur_, w, h) == nullptr ||
      Target(full_, list.Width(), list.Height()) == nullptr) {
    return;
  }

  // The bright items, added up on opaque black at a fraction of the frame's size. Their
  // vertices are scaled (and snapped to whole pixels, so a small quad keeps its size when
  // a software renderer copies it) here, each with a raster of its small size.
  const float sx = static_cast<float>(w) / static_cast<float>(list.Width());
  const float sy = static_cast<float>(h) / static_cast<float>(list.Height());
  scaled_.assign(list.Vertices().begin(), list.Vertices().end());
  for (DrawVertex& v : scaled_) v.position = {std::round(v.position.x * sx), std::round(v.position.y * sy)};
  SDL_SetRenderTarget(renderer_, small_);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  Draw(list, list.WorldItems(), reinterpret_cast<const SDL_Vertex*>(scaled_.data()), std::max(sx, sy), true);

  // Softened across and then down, stretched to full size with linear filtering, then
  // added over the frame once per whole unit of the amount (a colour modulation cannot
  // exceed one). Stretching and adding in separate copies keeps each one a plain copy,
  // which every renderer does without scratch pictures.
  Blur(small_, blur_, w, h, 1, 0);
  Blur(blur_, small_, w, h, 0, 1);
  SDL_SetRenderTarget(renderer_, full_);
  SDL_SetTextureBlendMode(small_, SDL_BLENDMODE_NONE);
  Copy(small_, nullptr);
  SDL_SetRenderTarget(renderer_, nullptr);
  SDL_SetTextureBlendMode(full_, SDL_BLENDMODE_ADD);
  for (float left = amount; left > 0; left -= 1) {
    const Uint8 m = Byte(std::min(left, 1.0f));
    SDL_SetTextureColorMod(full_, m, m, m);
    Copy(full_, nullptr);
  }
}

}  // namespace plumora
