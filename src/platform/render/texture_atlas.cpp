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
  std::int64_t live = 0;  // pixels of the pictures placed here and still wanted here

  void Empty(int side) {
    stbrp_init_target(&packer, side, side, nodes.data(), static_cast<int>(nodes.size()));
    ++generation;
    live = 0;
  }
};

TextureAtlas::TextureAtlas(SDL_Renderer* renderer, int pageSide, int maxPages)
    : renderer_(renderer), pageSide_(pageSide), maxPages_(maxPages), moves_(SDL_RenderTargetSupported(renderer)) {
  PLUMORA_ASSERT(pageSide > 0 && (pageSide & (pageSide - 1)) == 0,
                 "Atlas pages have power-of-two sides, so a part's corners are exact in texture coordinates.");
  pages_.reserve(static_cast<std::size_t>(maxPages));
}

TextureAtlas::~TextureAtlas() {
  for (auto& page : pages_) SDL_DestroyTexture(page->texture);
}

bool TextureAtlas::NewPage() {
  // Pages other pages' parts are copied into are render targets, where the renderer has them.
  const int access = moves_ ? SDL_TEXTUREACCESS_TARGET : SDL_TEXTUREACCESS_STATIC;
  SDL_Texture* texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, access, pageSide_, pageSide_);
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

bool TextureAtlas::NextPage(std::int64_t frame, int keep) {
  if (static_cast<int>(pages_.size()) < maxPages_ && NewPage()) {
    current_ = static_cast<int>(pages_.size()) - 1;
    return true;
  }
  // Empty the page that holds the fewest pictures still wanted (those drawn since have left
  // copies behind on it), the one drawn from longest ago among equals; never one this frame
  // draws from. A picture drawn only now and then (a kind of ring that comes round every
  // few seconds) so stays where it is while pages of left-behind copies are emptied.
  int chosen = -1;
  for (int i = 0; i < static_cast<int>(pages_.size()); ++i) {
    const Page& page = *pages_[static_cast<std::size_t>(i)];
    if (i == current_ || i == keep || page.lastUsed >= frame) continue;
    if (chosen < 0) {
      chosen = i;
      continue;
    }
    const Page& best = *pages_[static_cast<std::size_t>(chosen)];
    if (page.live < best.live || (page.live == best.live && page.lastUsed < best.lastUsed)) chosen = i;
  }
  if (chosen < 0) return false;
  pages_[static_cast<std::size_t>(chosen)]->Empty(pageSide_);
  current_ = chosen;
  return true;
}

std::optional<TexturePart> TextureAtlas::Reserve(int w, int h, std::int64_t frame, int keep) {
  if (w > LargestSide() || h > LargestSide()) return std::nullopt;
  for (int attempt = 0; attempt < 2; ++attempt) {
    if (current_ >= 0) {
      Page& page = *pages_[static_cast<std::size_t>(current_)];
      stbrp_rect rect{};
      rect.w = w + 2 * kPad;
      rect.h = h + 2 * kPad;
      if (stbrp_pack_rects(&page.packer, &rect, 1) != 0 && rect.was_packed) {
        page.live += static_cast<std::int64_t>(rect.w) * rect.h;
        return TexturePart{.texture = page.texture, .x = rect.x + kPad, .y = rect.y + kPad, .w = w, .h = h,
                           .textureWidth = pageSide_, .textureHeight = pageSide_, .page = current_,
                           .generation = page.generation};
      }
    }
    if (!NextPage(frame, keep)) return std::nullopt;
  }
  return std::nullopt;
}

std::optional<TexturePart> TextureAtlas::Place(SDL_Surface* raster, std::int64_t frame) {
  if (raster == nullptr) return std::nullopt;
  std::optional<TexturePart> part = Reserve(raster->w, raster->h, frame, -1);
  if (!part) return std::nullopt;
  // The picture inside a border of clear pixels, uploaded in one go: a page's pixels start
  // out undefined on some renderers.
  SDL_Surface* padded = SDL_CreateRGBSurfaceWithFormat(0, raster->w + 2 * kPad, raster->h + 2 * kPad, 32,
                                                       SDL_PIXELFORMAT_ARGB8888);
  if (padded == nullptr) return std::nullopt;
  SDL_FillRect(padded, nullptr, 0);
  SDL_SetSurfaceBlendMode(raster, SDL_BLENDMODE_NONE);
  SDL_Rect inside{kPad, kPad, raster->w, raster->h};
  SDL_BlitSurface(raster, nullptr, padded, &inside);
  const SDL_Rect at{part->x - kPad, part->y - kPad, padded->w, padded->h};
  const bool uploaded = SDL_UpdateTexture(part->texture, &at, padded->pixels, padded->pitch) == 0;
  SDL_FreeSurface(padded);
  if (!uploaded) return std::nullopt;
  return part;
}

std::optional<TexturePart> TextureAtlas::Move(const TexturePart& part, std::int64_t frame) {
  if (!moves_ || part.page < 0 || part.page == current_ || !Holds(part)) return std::nullopt;
  std::optional<TexturePart> moved = Reserve(part.w, part.h, frame, part.page);
  if (!moved || moved->page == part.page) return std::nullopt;
  // A plain copy, border and all, between frames of the renderer's own drawing.
  SDL_Texture* target = SDL_GetRenderTarget(renderer_);
  SDL_Rect clip;
  const bool clipped = SDL_RenderIsClipEnabled(renderer_);
  if (clipped) SDL_RenderGetClipRect(renderer_, &clip);
  SDL_SetRenderTarget(renderer_, moved->texture);
  SDL_SetTextureBlendMode(part.texture, SDL_BLENDMODE_NONE);
  SDL_SetTextureColorMod(part.texture, 255, 255, 255);
  SDL_SetTextureAlphaMod(part.texture, 255);
  const SDL_Rect from{part.x - kPad, part.y - kPad, part.w + 2 * kPad, part.h + 2 * kPad};
  const SDL_Rect to{moved->x - kPad, moved->y - kPad, from.w, from.h};
  const bool copied = SDL_RenderCopy(renderer_, part.texture, &from, &to) == 0;
  SDL_SetRenderTarget(renderer_, target);
  if (clipped) SDL_RenderSetClipRect(renderer_, &clip);
  if (!copied) {
    Release(*moved);
    return std::nullopt;
  }
  Release(part);
  moved->opaque = part.opaque;
  return moved;
}

bool TextureAtlas::Update(const TexturePart& part, SDL_Surface* raster) {
  // In the page's own format and without row padding, the upload needs no copy of its own.
  if (raster == nullptr || !Holds(part) || raster->w != part.w || raster->h != part.h ||
      raster->format->format != SDL_PIXELFORMAT_ARGB8888) {
    return false;
  }
  const SDL_Rect at{part.x, part.y, part.w, part.h};
  return SDL_UpdateTexture(part.texture, &at, raster->pixels, raster->pitch) == 0;
}

bool TextureAtlas::Holds(const TexturePart& part) const {
  if (part.page < 0) return part.texture != nullptr;
  const auto page = static_cast<std::size_t>(part.page);
  return page < pages_.size() && pages_[page]->generation == part.generation;
}

void TextureAtlas::Release(const TexturePart& part) {
  if (part.page < 0 || !Holds(part)) return;
  pages_[static_cast<std::size_t>(part.page)]->live -= static_cast<std::int64_t>(part.w + 2 * kPad) * (part.h + 2 * kPad);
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
