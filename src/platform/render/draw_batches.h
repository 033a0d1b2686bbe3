#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "platform/render/draw_list.h"

struct SDL_Texture;

namespace plumora {

/// What the items of one batch share: they go to SDL in one call.
struct BatchKey {
  SDL_Texture* texture = nullptr;
  int blend = 0;  ///< an SDL_BlendMode
  bool clipped = false;
  PixelRect clip{};

  bool operator==(const BatchKey& other) const {
    return texture == other.texture && blend == other.blend && clipped == other.clipped &&
           (!clipped || clip == other.clip);
  }
};

/// Items of one texture, blend and clip, drawn in one call.
struct DrawBatch {
  BatchKey key;
  /// The pixels its items cover (top-left origin), as a box.
  float left = 0, top = 0, right = 0, bottom = 0;
  std::vector<DrawVertex> vertices;
  std::vector<int> indices;
  int sprites = 0;
};

/// The items of a pass gathered into batches. An item joins an earlier batch of its key
/// when it overlaps none of the batches after that one, which puts it under them: as it
/// overlaps none of them, the picture is the one drawn item by item, in fewer calls and
/// texture switches. A few batches stay open; the oldest is drawn when another is needed.
/// Storage is kept from pass to pass, so a steady frame allocates nothing.
class DrawBatches {
 public:
  DrawBatches();

  /// The batch the item with `key` covering `box` (left, top, right, bottom) goes in;
  /// `draw(const DrawBatch&)` receives a batch that has to be drawn first to make room.
  template <class Draw>
  DrawBatch& For(const BatchKey& key, const std::array<float, 4>& box, Draw&& draw);
  /// Draws every open batch, in order.
  template <class Draw>
  void Finish(Draw&& draw);

 private:
  static constexpr int kOpen = 8;

  DrawBatch* Join(const BatchKey& key, const std::array<float, 4>& box);
  DrawBatch& Open(const BatchKey& key, const std::array<float, 4>& box);
  /// Puts the oldest batch, drawn, back for reuse.
  void DropOldest();

  std::array<DrawBatch, kOpen> batches_;
  std::array<int, kOpen> order_{};  // the open batches' slots, oldest first
  int open_ = 0;
};

template <class Draw>
DrawBatch& DrawBatches::For(const BatchKey& key, const std::array<float, 4>& box, Draw&& draw) {
  if (DrawBatch* joined = Join(key, box)) return *joined;
  if (open_ == kOpen) {
    draw(static_cast<const DrawBatch&>(batches_[static_cast<std::size_t>(order_[0])]));
    DropOldest();
  }
  return Open(key, box);
}

template <class Draw>
void DrawBatches::Finish(Draw&& draw) {
  while (open_ > 0) {
    draw(static_cast<const DrawBatch&>(batches_[static_cast<std::size_t>(order_[0])]));
    DropOldest();
  }
}

}  // namespace plumora
