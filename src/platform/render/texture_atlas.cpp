#include "platform/render/texture_atlas.h"

#include <SDL.h>
#include <stb_rect_pack.h>

#include <algorithm>

#include "platform/log/assert.h"
#include "platform/log/log.h"

namespace plumora {

namespace {
// A transparent pixel on every side of each picture.
constexpr int kPad = 1;
}  // namespace

struct TextureAtlas::Page {
  SDL_Texture* texture = nullptr;
  stbrp_context packer{};
  std::vector<stbrp_node> nodes;
  std::uint32_t generation = 0;
  std::int64_t lastUsed = -1;

  void Empty(int side) {
    stbrp_init_target(&packer, side, side, nodes.data(), static_cast<int>(nodes.size()));
    ++generation;
  }
};

TextureAtlas::TextureAtlas(SDL_Renderer* renderer, int pageSide, int maxPages)
    : renderer_(renderer), pageSide_(pageSide), maxPages_(maxPages) {
  PLUMORA_ASSERT(pageSide > 0 && (pageSide & (pageSide - 1)) == 0,
                 "Atlas pages have power-of-two sides, so a part's corners are exact in texture coordinates.");
  pages_.reserve(static_cast<std::size_t>(maxPages));
}

TextureAtlas::~TextureAtlas() {
  for (auto& page : pages_) SDL_DestroyTexture(page->texture);
}

bool TextureAtlas::NewPage() {
  SDL_Texture* texture =
      SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, pageSide_, pageSide_);
  if (texture == nullptr) {
    Log::Warning(std::string("render: cannot make an atlas page: ") + SDL_GetError());
    return false;
  }
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  auto page = std::make_unique<Page>();
  page->texture = texture;
  page->nodes.resize(static_cast<std::size_t>(pageSide_));
  page->Empty(pageSide_);
  pages_.push_back(std::move(page));
  return true;
}

std::optional<TexturePart> TextureAtlas::PlaceOn(std::size_t index, SDL_Surface* raster) {
  Page& page = *pages_[index];
  stbrp_rect rect{};
  rect.w = raster->w + 2 * kPad;
  rect.h = raster->h + 2 * kPad;
  if (stbrp_pack_rects(&page.packer, &rect, 1) == 0 || !rect.was_packed) return std::nullopt;
  // The picture inside a border of clear pixels, uploaded in one go: a page's pixels start
  // out undefined on some renderers.
  SDL_Surface* padded = SDL_CreateRGBSurfaceWithFormat(0, rect.w, rect.h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (padded == nullptr) return std::nullopt;
  SDL_FillRect(padded, nullptr, 0);
  SDL_SetSurfaceBlendMode(raster, SDL_BLENDMODE_NONE);
  SDL_Rect inside{kPad, kPad, raster->w, raster->h};
  SDL_BlitSurface(raster, nullptr, padded, &inside);
  const SDL_Rect at{rect.x, rect.y, rect.w, rect.h};
  const bool uploaded = SDL_UpdateTexture(page.texture, &at, padded->pixels, padded->pitch) == 0;
  SDL_FreeSurface(padded);
  if (!uploaded) return std::nullopt;
  TexturePart part;
  part.texture = page.texture;
  part.x = rect.x + kPad;
  part.y = rect.y + kPad;
  part.w = raster->w;
  part.h = raster->h;
  part.textureWidth = pageSide_;
  part.textureHeight = pageSide_;
  part.page = static_cast<int>(index);
  part.generation = page.generation;
  return part;
}

std::optional<TexturePart> TextureAtlas::Place(SDL_Surface* raster, std::int64_t frame) {
  if (raster == nullptr || raster->w > LargestSide() || raster->h > LargestSide()) return std::nullopt;
  for (std::size_t i = 0; i < pages_.size(); ++i) {
    if (auto part = PlaceOn(i, raster)) return part;
  }
  if (static_cast<int>(pages_.size()) < maxPages_) {
    if (!NewPage()) return std::nullopt;
    return PlaceOn(pages_.size() - 1, raster);
  }
  // Every page is full: empty the one used longest ago, unless this frame draws from all.
  auto oldest = std::min_element(pages_.begin(), pages_.end(),
                                 [](const auto& a, const auto& b) { return a->lastUsed < b->lastUsed; });
  if ((*oldest)->lastUsed >= frame) return std::nullopt;
  (*oldest)->Empty(pageSide_);
  return PlaceOn(static_cast<std::size_t>(oldest - pages_.begin()), raster);
}

bool TextureAtlas::Holds(const TexturePart& part) const {
  if (part.page < 0) return part.texture != nullptr;
  const auto page = static_cast<std::size_t>(part.page);
  return page < pages_.size() && pages_[page]->generation == part.generation;
}

void TextureAtlas::Touch(const TexturePart& part, std::int64_t frame) {
  if (part.page >= 0) pages_[static_cast<std::size_t>(part.page)]->lastUsed = frame;
}

bool IsOpaque(SDL_Surface* surface) {
  if (surface == nullptr || surface->format->BytesPerPixel != 4 || surface->format->Amask == 0) return false;
  const Uint32 alpha = surface->format->Amask;
  if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return false;
  bool opaque = true;
  for (int y = 0; y < surface->h && opaque; ++y) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) + y * surface->pitch);
    opaque = std::all_of(row, row + surface->w, [alpha](Uint32 p) { return (p & alpha) == alpha; });
  }
  if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
  return opaque;
}

}  // namespace plumora
