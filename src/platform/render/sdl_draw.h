#pragma once
#include <span>
#include <vector>

#include "platform/core/math.h"
#include "platform/render/draw_batches.h"
#include "platform/render/draw_list.h"
#include "platform/render/post_processing.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Rect;

namespace plumora {

class TextureCache;

/// What drawing one frame asked of the SDL renderer.
struct DrawStats {
  /// Submissions to SDL: geometry runs and the bloom's copies.
  int drawCalls = 0;
  /// Submissions whose texture differs from the one before (the first textured one counts).
  int textureSwitches = 0;
  /// Sprite quads and sprite meshes drawn (the bloom's redraw of bright ones not counted).
  int sprites = 0;
};

/// Draws sorted DrawList items through one SDL renderer, and the bloom over them.
class SdlDraw {
 public:
  SdlDraw(SDL_Renderer* renderer, TextureCache& textures);
  ~SdlDraw();
  SdlDraw(const SdlDraw&) = delete;
  SdlDraw& operator=(const SdlDraw&) = delete;

  /// Fills the frame with `color`.
  void Clear(Color color);
  /// Draws `items` of `list` in order.
  void Items(const DrawList& list, std::span<const DrawItem> items);
  /// Draws the list's bright world items into a small picture and adds it over the frame.
  void Bloom(const DrawList& list, const PostProcessingProfile& profile);
  /// Starts counting a new frame.
  void BeginFrame() { stats_ = {}; lastTexture_ = nullptr; }
  /// What the frame asked of SDL so far.
  const DrawStats& Stats() const { return stats_; }

 private:
  /// `vertices` are the list's, or a scaled copy; `rasterScale` scales meshes' rasters to match.
  void Draw(const DrawList& list, std::span<const DrawItem> items, const DrawVertex* vertices, float rasterScale,
            bool bloomOnly);
  /// `texture` as a `width` x `height` render target, made or remade as needed.
  SDL_Texture* Target(SDL_Texture*& texture, int width, int height);
  /// Adds `from` into `to` softened along (dx, dy).
  void Blur(SDL_Texture* from, SDL_Texture* to, int width, int height, int dx, int dy);
  /// Counts one submission with `texture` (nullptr for flat colour).
  void Count(SDL_Texture* texture);
  /// SDL_RenderCopy, counted.
  void Copy(SDL_Texture* texture, const SDL_Rect* from, const SDL_Rect* to);
  /// The parts of the small bright picture (`width` x `height`) that the bright items' glow
  /// reaches, as rectangles of whole tiles that do not overlap, into `glowParts_`.
  void GlowParts(const DrawList& list, int width, int height);

  /// Draws one batch.
  void Submit(const DrawBatch& batch);

  SDL_Renderer* renderer_;
  TextureCache& textures_;
  DrawBatches batches_;
  bool clipped_ = false;  // the renderer's clip rect is set
  int frameHeight_ = 1;
  SDL_Texture* small_ = nullptr;  // the bright layer, small
  SDL_Texture* blur_ = nullptr;   // half-way through softening it
  SDL_Texture* full_ = nullptr;   // the same stretched to the frame
  std::vector<DrawVertex> scaled_;
  static constexpr int kGlowTile = 8;  // small pixels a side
  std::vector<unsigned char> glowTiles_;
  struct Part {
    int x, y, w, h;
  };
  std::vector<Part> glowParts_;
  bool bloomFailed_ = false;
  DrawStats stats_{};
  SDL_Texture* lastTexture_ = nullptr;
};

}  // namespace plumora
