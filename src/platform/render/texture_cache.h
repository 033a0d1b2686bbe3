#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/sorted_map.h"
#include "platform/render/texture_atlas.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace plumora {

class BandedRaster;
class Sprite;
class CachedText;

/// The pictures of one SDL renderer: sprites rasterised at the sizes the screen needs and
/// texts uploaded from their cached rasters, packed into the pages of an atlas (the largest
/// keep textures of their own, let go of when unused for a while).
///
/// Sizes: a software renderer copies a picture fast only at its exact size and scales it
/// slowly, so with `exactSizes` an upright quad gets a raster of exactly its size once it
/// is drawn at that size a second time within a few drawn frames (or at once in a frame
/// drawn after none, such as a screenshot, or for a picture never rasterised before): a picture growing or shrinking is drawn from
/// its size steps meanwhile, not rasterised at every size it passes. Size steps are a quarter octave apart, so a sprite
/// that grows or shrinks smoothly is rasterised a handful of times and the renderer scales
/// the rest of the way; they are all a renderer that scales well gets.
///
/// With banding on, a large picture never rasterised before (a sky, at a screen's first
/// sight of it) is rasterised a band at a time over the next frames (StepBands) and drawn
/// once whole, unless the frame is kept as a picture.
class TextureCache {
 public:
  /// `pageSide`: the atlas pages' side (a power of two).
  TextureCache(SDL_Renderer* renderer, bool exactSizes, int pageSide);
  ~TextureCache();
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  /// Where the sprite lies rasterised for drawing it `size` pixels large (`exact`: for an
  /// upright quad); no texture when it cannot be rasterised (logged once per size).
  TexturePart ForSprite(const Sprite& sprite, Vec2 size, bool exact);
  /// Rasterises ahead what a later `ForSprite(sprite, size, exact)` in a drawn frame that
  /// follows no drawn frame (a screen's first) draws from; false when it is held already.
  bool Warm(const Sprite& sprite, Vec2 size, bool exact);
  /// Where the text's raster lies, uploaded again when it changed; no texture for no raster.
  TexturePart ForText(const CachedText& text);
  /// Marks the start of a drawn frame, `engineFrame` of the engine's; `picture`: the frame
  /// is kept as a picture, so it draws everything it shows.
  void BeginFrame(std::int64_t engineFrame, bool picture);
  /// Turns the banding of large pictures on or off (off at first).
  void SetBanding(bool on) { banding_ = on; }
  /// Rasterises the next bands of the large pictures under way, for about `budgetSeconds`
  /// (one band at least).
  void StepBands(double budgetSeconds);
  /// Large pictures being rasterised in bands.
  std::size_t BandsUnderWay() const { return bands_.size(); }
  /// Marks the end of a drawn frame and lets go of the textures of their own unused for a while.
  void EndFrame();

  /// Sprite rasterisations so far.
  int SpriteRasterCount() const { return spriteRasters_; }
  /// Text uploads so far.
  int TextUploadCount() const { return textUploads_; }
  /// Text uploads that took a new place (a new text, or one that outgrew its raster) so far.
  int TextPlacementCount() const { return textPlacements_; }
  /// Pictures held now.
  int Size() const { return static_cast<int>(entries_.size()); }
  /// Atlas pages made so far.
  int AtlasPages() const { return atlas_.Pages(); }

 private:
  struct Entry {
    TexturePart part;
    std::uint64_t version = 0;  // a text's raster version; for sprites 1 once tried
    std::int64_t lastUsed = 0;
  };

  /// The sprite has not been rasterised at any size yet.
  bool FirstSight(const Sprite& sprite) const;
  /// The entry holds a picture that is still where it was put.
  bool Holds(const Entry& entry) const;
  /// The held picture of `entry` for this frame, moved onto the atlas's current page when
  /// it lies on another.
  TexturePart Use(Entry& entry);
  /// Puts `raster` in the atlas, or in a texture of its own when it does not fit.
  TexturePart Store(SDL_Surface* raster);
  /// The sprite at `key`, rasterised `w` x `h` if it is not held.
  TexturePart Raster(const Sprite& sprite, std::uint64_t key, int w, int h);
  /// Keeps `raster` (freed here), the sprite's picture at `key`.
  void Keep(const Sprite& sprite, Entry& entry, SDL_Surface* raster);
  /// A raster's key and size.
  struct Plan {
    std::uint64_t key = 0;
    int w = 0, h = 0;
  };
  /// The exact raster of a quad `size` pixels large, when exact rasters are made at that size.
  std::optional<Plan> ExactPlan(const Sprite& sprite, Vec2 size, bool exact) const;
  /// The size step's raster for drawing the sprite `size` pixels large.
  static Plan StepPlan(const Sprite& sprite, Vec2 size);
  void Release(Entry& entry);

  SDL_Renderer* renderer_;
  bool exactSizes_;
  TextureAtlas atlas_;
  SortedMap<std::uint64_t, Entry> entries_;  // a new picture takes a slot, not a node
  struct Waiting {
    std::uint64_t key;
    std::int64_t since;  // the drawn frame that first asked for it
  };
  std::vector<Waiting> waiting_;  // exact sizes asked once lately, not rasterised yet
  std::vector<std::uint8_t> rastered_;  // by sprite id: 1 once the sprite was rasterised at any size
  struct Banding {
    std::uint64_t key;
    std::unique_ptr<BandedRaster> raster;
  };
  std::vector<Banding> bands_;  // large pictures under way, oldest first
  std::int64_t frame_ = 0;                 // drawn frames
  bool fresh_ = true;                      // this drawn frame follows no drawn frame
  bool picture_ = false;                   // this drawn frame is kept as a picture
  bool banding_ = false;
  std::int64_t lastEngineFrame_ = -2;      // the engine's frame drawn last
  int spriteRasters_ = 0;
  int textUploads_ = 0;
  int textPlacements_ = 0;
};

}  // namespace plumora
