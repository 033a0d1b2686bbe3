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

// Glowing parts of a frame, more than a busy frame has.
constexpr std::size_t kGlowPartsReserve = 64;

// The size the whole picture of a quad item covers, from the vertices as they will be
// drawn (so a bloom pass's smaller vertices ask for a smaller raster).
Vec2 QuadRasterSize(const DrawVertex* v) {
  const float du = std::max(std::abs(v[1].uv.x - v[0].uv.x), 1e-3f);
  const float dv = std::max(std::abs(v[2].uv.y - v[1].uv.y), 1e-3f);
  return {(v[1].position - v[0].position).Length() / du, (v[2].position - v[1].position).Length() / dv};
}
}  // namespace

SdlDraw::SdlDraw(SDL_Renderer* renderer, TextureCache& textures) : renderer_(renderer), textures_(textures) {
  glowParts_.reserve(kGlowPartsReserve);
  scaled_.reserve(DrawList::kVertexReserve);  // assign() would grow it to each new peak exactly
}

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

void SdlDraw::Copy(SDL_Texture* texture, const SDL_Rect* from, const SDL_Rect* to) {
  Count(texture);
  SDL_RenderCopy(renderer_, texture, from, to);
}

void SdlDraw::Items(const DrawList& list, std::span<const DrawItem> items) {
  frameHeight_ = list.Height();
  Draw(list, items, list.Vertices().data(), 1, false);
}

void SdlDraw::Draw(const DrawList& list, std::span<const DrawItem> items, const DrawVertex* vertices, float rasterScale,
                   bool bloomOnly) {
  const int* indices = list.Indices().data();
  const auto draw = [this](const DrawBatch& batch) { Submit(batch); };
  for (const DrawItem& item : items) {
    if ((bloomOnly && !item.bloom) || item.indexCount == 0) continue;
    const DrawVertex* first = vertices + item.firstVertex;
    TexturePart part;
    if (item.kind == DrawItemKind::Sprite) {
      const Vec2 size = item.exactRaster && !item.givenRaster ? QuadRasterSize(first) : item.rasterSize * rasterScale;
      part = textures_.ForSprite(*item.sprite, size, item.exactRaster);
      if (part.texture == nullptr) continue;
    } else if (item.kind == DrawItemKind::Text) {
      part = textures_.ForText(*item.text);
      if (part.texture == nullptr) continue;
    }
    SDL_BlendMode blend = bloomOnly ? SDL_BLENDMODE_ADD : SdlBlend(item.blend);
    // An opaque picture drawn whole over what lies below is copied: nothing shows through.
    if (blend == SDL_BLENDMODE_BLEND && part.opaque && item.vertexCount == 4 &&
        std::all_of(first, first + 4, [](const DrawVertex& v) { return v.a == 255; })) {
      blend = SDL_BLENDMODE_NONE;
    }
    std::array<float, 4> box{1e9f, 1e9f, -1e9f, -1e9f};
    for (std::uint32_t i = 0; i < item.vertexCount; ++i) {
      box = {std::min(box[0], first[i].position.x), std::min(box[1], first[i].position.y),
             std::max(box[2], first[i].position.x), std::max(box[3], first[i].position.y)};
    }
    DrawBatch& batch = batches_.For({part.texture, static_cast<int>(blend), item.clipped, item.clip}, box, draw);
    // The item's vertices, their picture coordinates moved into its part of the page.
    const auto base = static_cast<int>(batch.vertices.size());
    for (std::uint32_t i = 0; i < item.vertexCount; ++i) {
      DrawVertex v = first[i];
      if (part.page >= 0) {
        v.uv.x = (static_cast<float>(part.x) + v.uv.x * static_cast<float>(part.w)) / static_cast<float>(part.textureWidth);
        v.uv.y = (static_cast<float>(part.y) + v.uv.y * static_cast<float>(part.h)) / static_cast<float>(part.textureHeight);
      }
      batch.vertices.push_back(v);
    }
    for (std::uint32_t i = 0; i < item.indexCount; ++i) batch.indices.push_back(base + indices[item.firstIndex + i]);
    if (item.kind == DrawItemKind::Sprite && !bloomOnly) ++batch.sprites;
  }
  batches_.Finish(draw);
  if (clipped_) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    clipped_ = false;
  }
}

void SdlDraw::Submit(const DrawBatch& batch) {
  if (batch.indices.empty()) return;
  const BatchKey& key = batch.key;
  if (key.texture != nullptr) {
    SDL_SetTextureBlendMode(key.texture, static_cast<SDL_BlendMode>(key.blend));
  } else {
    SDL_SetRenderDrawBlendMode(renderer_, static_cast<SDL_BlendMode>(key.blend));
  }
  if (key.clipped) {
    const PixelRect& clip = key.clip;
    const SDL_Rect rect{static_cast<int>(std::floor(clip.min.x)),
                        static_cast<int>(std::floor(static_cast<float>(frameHeight_) - clip.max.y)),
                        static_cast<int>(std::ceil(clip.Width())), static_cast<int>(std::ceil(clip.Height()))};
    SDL_RenderSetClipRect(renderer_, &rect);
    clipped_ = true;
  } else if (clipped_) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    clipped_ = false;
  }
  Count(key.texture);
  stats_.sprites += batch.sprites;
  SDL_RenderGeometry(renderer_, key.texture, reinterpret_cast<const SDL_Vertex*>(batch.vertices.data()),
                     static_cast<int>(batch.vertices.size()), batch.indices.data(),
                     static_cast<int>(batch.indices.size()));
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
    Copy(from, nullptr, &at);
  }
  SDL_SetTextureColorMod(from, 255, 255, 255);
}

void SdlDraw::GlowParts(const DrawList& list, int width, int height) {
  // Tiles of the small picture that bright items, with their blur, reach.
  const int columns = (width + kGlowTile - 1) / kGlowTile;
  const int rows = (height + kGlowTile - 1) / kGlowTile;
  glowTiles_.assign(static_cast<std::size_t>(columns * rows), 0);
  for (const DrawItem& item : list.WorldItems()) {
    if (!item.bloom || item.vertexCount == 0) continue;
    float left = 1e9f, top = 1e9f, right = -1e9f, bottom = -1e9f;
    for (std::uint32_t i = 0; i < item.vertexCount; ++i) {
      const Vec2 p = scaled_[item.firstVertex + i].position;
      left = std::min(left, p.x);
      right = std::max(right, p.x);
      top = std::min(top, p.y);
      bottom = std::max(bottom, p.y);
    }
    // The blur spreads two pixels each way; two more keep black around what glows.
    constexpr int kReach = 4;
    const int x0 = std::clamp(static_cast<int>(std::floor(left)) - kReach, 0, width) / kGlowTile;
    const int x1 = (std::clamp(static_cast<int>(std::ceil(right)) + kReach, 0, width) + kGlowTile - 1) / kGlowTile;
    const int y0 = std::clamp(static_cast<int>(std::floor(top)) - kReach, 0, height) / kGlowTile;
    const int y1 = (std::clamp(static_cast<int>(std::ceil(bottom)) + kReach, 0, height) + kGlowTile - 1) / kGlowTile;
    for (int y = y0; y < y1; ++y) {
      for (int x = x0; x < x1; ++x) glowTiles_[static_cast<std::size_t>(y * columns + x)] = 1;
    }
  }
  // Runs of tiles along each row, a run joined to the one just above when they match.
  glowParts_.clear();
  for (int y = 0; y < rows; ++y) {
    for (int x = 0; x < columns;) {
      if (glowTiles_[static_cast<std::size_t>(y * columns + x)] == 0) {
        ++x;
        continue;
      }
      const int from = x;
      while (x < columns && glowTiles_[static_cast<std::size_t>(y * columns + x)] != 0) ++x;
      const Part run{from * kGlowTile, y * kGlowTile, (x - from) * kGlowTile, kGlowTile};
      auto above = std::find_if(glowParts_.begin(), glowParts_.end(), [&](const Part& p) {
        return p.x == run.x && p.w == run.w && p.y + p.h == run.y;
      });
      if (above != glowParts_.end()) {
        above->h += kGlowTile;
      } else {
        glowParts_.push_back(run);
      }
    }
  }
}

void SdlDraw::Bloom(const DrawList& list, const PostProcessingProfile& profile) {
  const float amount = profile.bloomIntensity * profile.bloomStrength;
  if (!profile.bloomEnabled || amount <= 0 || bloomFailed_) return;
  const bool any = std::any_of(list.WorldItems().begin(), list.WorldItems().end(),
                               [](const DrawItem& item) { return item.bloom; });
  if (!any) return;
  // The small picture covers the frame in whole steps of `downscale` pixels (a part of the
  // last column or row may lie past the frame), so any part of it stretches as the whole.
  const int downscale = std::max(1, profile.bloomDownscale);
  const int w = (list.Width() + downscale - 1) / downscale;
  const int h = (list.Height() + downscale - 1) / downscale;
  if (Target(small_, w, h) == nullptr || Target(blur_, w, h) == nullptr ||
      Target(full_, w * downscale, h * downscale) == nullptr) {
    return;
  }

  // The bright items, added up on opaque black at a fraction of the frame's size. Their
  // vertices are scaled (and snapped to whole pixels, so a small quad keeps its size when
  // a software renderer copies it) here, each with a raster of its small size.
  const float scale = 1.0f / static_cast<float>(downscale);
  scaled_.assign(list.Vertices().begin(), list.Vertices().end());
  for (DrawVertex& v : scaled_) v.position = {std::round(v.position.x * scale), std::round(v.position.y * scale)};
  GlowParts(list, w, h);
  if (glowParts_.empty()) return;
  SDL_SetRenderTarget(renderer_, small_);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  Draw(list, list.WorldItems(), scaled_.data(), scale, true);

  // Softened across and then down, stretched to full size with linear filtering, then
  // added over the frame once per whole unit of the amount (a colour modulation cannot
  // exceed one). Stretching and adding in separate copies keeps each one a plain copy,
  // which every renderer does without scratch pictures. Only the parts the glow reaches
  // are stretched and added: the rest is black, and adding black changes nothing. Each part
  // is stretched with a pixel of its surroundings, so its edges blend as the whole would.
  Blur(small_, blur_, w, h, 1, 0);
  Blur(blur_, small_, w, h, 0, 1);
  SDL_SetRenderTarget(renderer_, full_);
  SDL_SetTextureBlendMode(small_, SDL_BLENDMODE_NONE);
  for (const Part& part : glowParts_) {
    const int x0 = std::max(0, part.x - 1), y0 = std::max(0, part.y - 1);
    const int x1 = std::min(w, part.x + part.w + 1), y1 = std::min(h, part.y + part.h + 1);
    const SDL_Rect from{x0, y0, x1 - x0, y1 - y0};
    const SDL_Rect to{x0 * downscale, y0 * downscale, from.w * downscale, from.h * downscale};
    Copy(small_, &from, &to);
  }
  SDL_SetRenderTarget(renderer_, nullptr);
  SDL_SetTextureBlendMode(full_, SDL_BLENDMODE_ADD);
  for (float left = amount; left > 0; left -= 1) {
    const Uint8 m = Byte(std::min(left, 1.0f));
    SDL_SetTextureColorMod(full_, m, m, m);
    for (const Part& part : glowParts_) {
      SDL_Rect at{part.x * downscale, part.y * downscale, part.w * downscale, part.h * downscale};
      at.w = std::min(at.w, list.Width() - at.x);
      at.h = std::min(at.h, list.Height() - at.y);
      if (at.w > 0 && at.h > 0) Copy(full_, &at, &at);
    }
  }
}

}  // namespace plumora
