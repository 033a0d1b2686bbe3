#include "platform/render/texture_cache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "platform/log/log.h"
#include "platform/render/banded_raster.h"
#include "platform/render/sprite.h"
#include "platform/render/text.h"

namespace plumora {

namespace {
// Rasters stay within what every SDL renderer accepts, except exact sizes, which only the
// software renderer asks for: its textures take any size, and a picture larger than the
// frame (a sky that covers it) that is not drawn at its exact size is stretched, slowly,
// in every frame.
constexpr float kMaxRasterSide = 2048;
constexpr float kMaxExactSide = 4096;
// Drawn frames a texture of its own may go unused before it is let go, and how often to look.
constexpr std::int64_t kUnusedFrames = 120;
constexpr std::int64_t kSweepEvery = 60;
// Atlas pages, made as they fill: a long session's pictures want about 6.5 pages of
// 1024 x 1024, so 8 keep them all beside the copies that gather a frame's pictures on one
// page (4 MiB a page).
constexpr int kAtlasPages = 8;
constexpr std::uint64_t kTextKey = 1ull << 63;  // sprite ids stay below 2^31
// Exact sizes that can be waiting at once (past it a size is simply rasterised), and the
// drawn frames a size waits for its second asking.
constexpr std::size_t kWaitingReserve = 256;
constexpr std::int64_t kWaitFrames = 8;
// Rasters from this many pixels up are made in bands of about kBandPixels when first seen:
// a sky is a few hundred milliseconds of the rasteriser in a page, a band a few.
constexpr int kBandedPixels = 512 * 1024;
constexpr int kBandPixels = 64 * 1024;

// Sprite keys: the sprite's id, then either an exact raster size or a size step.
std::uint64_t ExactKey(const Sprite& sprite, int w, int h) {
  return (static_cast<std::uint64_t>(sprite.Id()) << 32) | (static_cast<std::uint64_t>(w) << 16) |
         static_cast<std::uint64_t>(h);
}
std::uint64_t StepKey(const Sprite& sprite, int step) {
  return (static_cast<std::uint64_t>(sprite.Id()) << 32) | (1ull << 31) | static_cast<std::uint64_t>(step + 0x8000);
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
  if (exact == nullptr) {
    SDL_FreeSurface(raster);
    return nullptr;
  }
  // A side a pixel over is the rasteriser rounding up a hair (1600 x 0.6f is 960.00004):
  // that pixel is all but empty, and cutting it off keeps the picture sharp; only a picture
  // of another shape is resampled.
  int failed = 0;
  if (raster->w - w <= 1 && raster->h - h <= 1) {
    SDL_SetSurfaceBlendMode(raster, SDL_BLENDMODE_NONE);
    failed = SDL_BlitSurface(raster, nullptr, exact, nullptr);
  } else {
    failed = SDL_SoftStretchLinear(raster, nullptr, exact, nullptr);
  }
  SDL_FreeSurface(raster);
  if (failed != 0) {
    SDL_FreeSurface(exact);
    return nullptr;
  }
  return exact;
}
}  // namespace

TextureCache::TextureCache(SDL_Renderer* renderer, bool exactSizes, int pageSide)
    : renderer_(renderer), exactSizes_(exactSizes), atlas_(renderer, pageSide, kAtlasPages) {
  entries_.reserve(512);
  rastered_.reserve(512);
  waiting_.reserve(kWaitingReserve);
}

TextureCache::~TextureCache() {
  for (auto& [key, entry] : entries_) Release(entry);
}

void TextureCache::Release(Entry& entry) {
  if (entry.part.page < 0 && entry.part.texture != nullptr) SDL_DestroyTexture(entry.part.texture);
  atlas_.Release(entry.part);
  entry.part = {};
}

bool TextureCache::FirstSight(const Sprite& sprite) const {
  return sprite.Id() >= rastered_.size() || rastered_[sprite.Id()] == 0;
}

bool TextureCache::Holds(const Entry& entry) const {
  return entry.part.texture != nullptr && atlas_.Holds(entry.part);
}

TexturePart TextureCache::Use(Entry& entry) {
  if (std::optional<TexturePart> moved = atlas_.Move(entry.part, frame_)) entry.part = *moved;
  atlas_.Touch(entry.part, frame_);
  return entry.part;
}

TexturePart TextureCache::Store(SDL_Surface* raster) {
  const bool opaque = IsOpaque(raster);
  std::optional<TexturePart> part = atlas_.Place(raster, frame_);
  if (!part) {
    // In the frame's own format: a software renderer blends that fastest.
    SDL_Texture* texture =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, raster->w, raster->h);
    SDL_Surface* argb = texture != nullptr ? SDL_ConvertSurfaceFormat(raster, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
    if (argb == nullptr || SDL_UpdateTexture(texture, nullptr, argb->pixels, argb->pitch) != 0) {
      SDL_FreeSurface(argb);
      if (texture != nullptr) SDL_DestroyTexture(texture);
      return {};
    }
    SDL_FreeSurface(argb);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    part = TexturePart{.texture = texture, .w = raster->w, .h = raster->h, .textureWidth = raster->w,
                       .textureHeight = raster->h};
  }
  part->opaque = opaque;
  return *part;
}

TexturePart TextureCache::Raster(const Sprite& sprite, std::uint64_t key, int w, int h) {
  Entry& entry = entries_[key];
  entry.lastUsed = frame_;
  if (Holds(entry)) return Use(entry);
  if (entry.version != 0 && entry.part.texture == nullptr) return {};  // failed before: not every frame again
  if (banding_ && !picture_ && FirstSight(sprite) && w * h >= kBandedPixels) {
    const bool underWay = std::any_of(bands_.begin(), bands_.end(), [key](const Banding& b) { return b.key == key; });
    if (underWay) return {};
    if (std::unique_ptr<BandedRaster> bands = BandedRaster::Start(sprite, w, h, kBandPixels)) {
      bands_.push_back({key, std::move(bands)});
      return {};
    }
  }
  entry.version = 1;
  SDL_Surface* raster = Rasterise(sprite, w, h);
  if (raster == nullptr) {
    Log::Error("render: cannot rasterise " + sprite.Name() + ": " + IMG_GetError());
    return {};
  }
  Keep(sprite, entry, raster);
  return entry.part;
}

void TextureCache::Keep(const Sprite& sprite, Entry& entry, SDL_Surface* raster) {
  entry.part = Store(raster);
  SDL_FreeSurface(raster);
  ++spriteRasters_;
  if (sprite.Id() >= rastered_.size()) rastered_.resize(sprite.Id() + 1, 0);
  rastered_[sprite.Id()] = 1;
  atlas_.Touch(entry.part, frame_);
}

void TextureCache::StepBands(double budgetSeconds) {
  const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
  const Uint64 start = SDL_GetPerformanceCounter();
  while (!bands_.empty()) {
    Banding& next = bands_.front();
    if (next.raster->Step()) {
      Entry& entry = entries_[next.key];
      SDL_Surface* raster = next.raster->Take();
      if (raster == nullptr) {
        Log::Error("render: cannot rasterise " + next.raster->Picture().Name() + ": " + IMG_GetError());
        entry.version = 1;
      } else if (Holds(entry)) {
        SDL_FreeSurface(raster);  // a frame kept as a picture rasterised it whole meanwhile
      } else {
        entry.version = 1;
        entry.lastUsed = frame_;
        Keep(next.raster->Picture(), entry, raster);
      }
      bands_.erase(bands_.begin());
    }
    if (static_cast<double>(SDL_GetPerformanceCounter() - start) / frequency >= budgetSeconds) return;
  }
}

std::optional<TextureCache::Plan> TextureCache::ExactPlan(const Sprite& sprite, Vec2 size, bool exact) const {
  if (!exact || !exactSizes_ || size.x > kMaxExactSide || size.y > kMaxExactSide) return std::nullopt;
  // Truncated as the software renderer truncates a quad's size before copying it.
  const int w = static_cast<int>(size.x);
  const int h = static_cast<int>(size.y);
  return Plan{ExactKey(sprite, w, h), w, h};
}

TextureCache::Plan TextureCache::StepPlan(const Sprite& sprite, Vec2 size) {
  // Quarter-octave steps of the larger scale, capped within kMaxRasterSide.
  const Vec2 picture = sprite.PixelSize();
  const float cap = kMaxRasterSide / std::max(picture.x, picture.y);
  const float wanted = std::min(std::max(size.x / picture.x, size.y / picture.y), cap);
  int step = static_cast<int>(std::ceil(4 * std::log2(wanted) - 1e-4f));
  if (std::exp2(static_cast<float>(step) / 4) > cap) --step;
  step = std::clamp(step, -0x7FFF, 0x7FFF);
  const float scale = std::exp2(static_cast<float>(step) / 4);
  return {StepKey(sprite, step), std::max(1, static_cast<int>(std::ceil(picture.x * scale))),
          std::max(1, static_cast<int>(std::ceil(picture.y * scale)))};
}

TexturePart TextureCache::ForSprite(const Sprite& sprite, Vec2 size, bool exact) {
  if (!sprite.IsValid() || size.x < 0.5f || size.y < 0.5f) return {};
  if (const std::optional<Plan> plan = ExactPlan(sprite, size, exact)) {
    const std::uint64_t key = plan->key;
    auto held = entries_.find(key);
    auto waited = std::find_if(waiting_.begin(), waiting_.end(), [key](const Waiting& x) { return x.key == key; });
    const bool again = waited != waiting_.end() && waited->since < frame_;
    // A picture seen for the first time has no raster to draw from meanwhile: waiting would
    // only rasterise it twice.
    if ((held != entries_.end() && held->second.version != 0) || fresh_ || again || FirstSight(sprite) ||
        waiting_.size() == waiting_.capacity()) {
      if (waited != waiting_.end()) waiting_.erase(waited);
      return Raster(sprite, key, plan->w, plan->h);
    }
    if (waited == waiting_.end()) waiting_.push_back({key, frame_});
  }
  const Plan step = StepPlan(sprite, size);
  return Raster(sprite, step.key, step.w, step.h);
}

bool TextureCache::Warm(const Sprite& sprite, Vec2 size, bool exact) {
  if (!sprite.IsValid() || size.x < 0.5f || size.y < 0.5f) return false;
  const Plan plan = ExactPlan(sprite, size, exact).value_or(StepPlan(sprite, size));
  if (auto held = entries_.find(plan.key); held != entries_.end() &&
      (Holds(held->second) || (held->second.version != 0 && held->second.part.texture == nullptr))) {
    return false;
  }
  Raster(sprite, plan.key, plan.w, plan.h);
  return true;
}

TexturePart TextureCache::ForText(const CachedText& text) {
  Entry& entry = entries_[kTextKey | text.Id()];
  entry.lastUsed = frame_;
  const std::uint64_t version = text.Version();
  SDL_Surface* raster = text.Surface();
  // The text lies in the top-left of its raster, which may be wider.
  const auto textPart = [&text](TexturePart part) {
    part.w = static_cast<int>(text.Size().x);
    part.h = static_cast<int>(text.Size().y);
    return part;
  };
  if (entry.version == version && Holds(entry)) return textPart(Use(entry));
  if (entry.version == version && raster == nullptr) return {};
  entry.version = version;
  ++textUploads_;
  if (raster == nullptr) {
    Release(entry);
    return {};
  }
  // A new string in a raster of the same size goes where the old one was.
  if (!Holds(entry) || !atlas_.Update(entry.part, raster)) {
    Release(entry);
    entry.part = Store(raster);
    ++textPlacements_;
  }
  atlas_.Touch(entry.part, frame_);
  return entry.part.texture != nullptr ? textPart(entry.part) : TexturePart{};
}

void TextureCache::BeginFrame(std::int64_t engineFrame, bool picture) {
  fresh_ = engineFrame != lastEngineFrame_ + 1;
  picture_ = picture;
  lastEngineFrame_ = engineFrame;
}

void TextureCache::EndFrame() {
  ++frame_;
  std::erase_if(waiting_, [this](const Waiting& x) { return frame_ - x.since > kWaitFrames; });
  if (frame_ % kSweepEvery != 0) return;
  // Textures of their own are large: let go of the unused ones. Atlas parts stay where they
  // are until their page is emptied; entries whose page was emptied go.
  for (auto it = entries_.begin(); it != entries_.end();) {
    Entry& entry = it->second;
    const bool unused = frame_ - entry.lastUsed > kUnusedFrames;
    const bool stale = entry.part.page >= 0 && !atlas_.Holds(entry.part);
    if ((unused && entry.part.page < 0) || stale) {
      Release(entry);
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace plumora
