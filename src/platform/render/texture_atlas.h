#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace plumora {

/// Where a picture lies: a part of a texture (an atlas page, or a texture of its own).
struct TexturePart {
  SDL_Texture* texture = nullptr;
  /// The part, in the texture's pixels.
  int x = 0, y = 0, w = 0, h = 0;
  int textureWidth = 0, textureHeight = 0;
  /// The atlas page holding it, -1 for a texture of its own.
  int page = -1;
  /// The page's emptying the part was placed after (a page emptied since holds it no more).
  std::uint32_t generation = 0;
  /// Every pixel is opaque: drawn whole and untinted in alpha, it can be copied, not blended.
  bool opaque = false;
};

/// Pictures packed into a few large square textures (pages, power-of-two sides), so a frame
/// draws from a handful of textures. Each picture gets a transparent pixel around it, so
/// filtering at its edge never reaches its neighbours. New pictures go on the current page;
/// when it is full, the next page is made (up to a number) or another is emptied and becomes
/// the current one: the page with the fewest pictures still wanted on it, the one drawn from
/// longest ago among equals. A picture still in use on another page is copied onto the
/// current one (Move), so the pictures of a frame gather on one page while the pages they
/// leave keep copies no longer wanted, which are emptied first.
class TextureAtlas {
 public:
  TextureAtlas(SDL_Renderer* renderer, int pageSide, int maxPages);
  ~TextureAtlas();
  TextureAtlas(const TextureAtlas&) = delete;
  TextureAtlas& operator=(const TextureAtlas&) = delete;

  /// The largest picture side a page takes; larger pictures keep textures of their own.
  int LargestSide() const { return pageSide_ / 2; }
  /// Places `raster` on the current page and uploads it; nullopt when it is too large, or
  /// when every page is full of pictures drawn in this frame (`frame`).
  std::optional<TexturePart> Place(SDL_Surface* raster, std::int64_t frame);
  /// `part` copied onto the current page when it lies on another; nullopt when it is there
  /// already, or cannot be moved (the renderer draws into no textures, no room).
  std::optional<TexturePart> Move(const TexturePart& part, std::int64_t frame);
  /// Uploads `raster` over the picture at `part`, which it must match in size; false when it
  /// does not or the part is gone. A text that changes keeps its place so.
  bool Update(const TexturePart& part, SDL_Surface* raster);
  /// The picture at `part` is no longer wanted there (it was moved, or replaced): its page
  /// counts the room as free when a page is chosen to be emptied.
  void Release(const TexturePart& part);
  /// The part is still where it was placed.
  bool Holds(const TexturePart& part) const;
  /// Notes that the part's page is drawn from in `frame`.
  void Touch(const TexturePart& part, std::int64_t frame);
  /// Pages made so far.
  int Pages() const { return static_cast<int>(pages_.size()); }

 private:
  struct Page;

  /// Adds an empty page; false after a log line when the renderer cannot make one.
  bool NewPage();
  /// Makes a new or emptied page the current one, never page `keep`; false when every page
  /// is drawn from in `frame`.
  bool NextPage(std::int64_t frame, int keep);
  /// Room for a w x h picture on the current page (moving on to the next when it is full).
  std::optional<TexturePart> Reserve(int w, int h, std::int64_t frame, int keep);

  SDL_Renderer* renderer_;
  int pageSide_;
  int maxPages_;
  bool moves_;  // the renderer draws into textures: parts can be copied between pages
  std::vector<std::unique_ptr<Page>> pages_;
  int current_ = -1;
};

/// True when every pixel of `surface` (32 bits a pixel) is opaque.
bool IsOpaque(SDL_Surface* surface);

}  // namespace plumora
