#include "platform/render/draw_batches.h"

#include <algorithm>

namespace plumora {

namespace {
// Vertices and indices a batch holds without growing: a busy frame's worth.
constexpr std::size_t kVertexReserve = 4096;

bool Overlap(const DrawBatch& batch, const std::array<float, 4>& box) {
  return box[0] < batch.right && batch.left < box[2] && box[1] < batch.bottom && batch.top < box[3];
}
}  // namespace

DrawBatches::DrawBatches() {
  for (DrawBatch& batch : batches_) {
    batch.vertices.reserve(kVertexReserve);
    batch.indices.reserve(kVertexReserve * 3 / 2);
  }
}

DrawBatch* DrawBatches::Join(const BatchKey& key, const std::array<float, 4>& box) {
  // Back from the newest batch: past one the item overlaps, it may not go under.
  for (int i = open_ - 1; i >= 0; --i) {
    DrawBatch& batch = batches_[static_cast<std::size_t>(order_[static_cast<std::size_t>(i)])];
    if (batch.key == key) {
      batch.left = std::min(batch.left, box[0]);
      batch.top = std::min(batch.top, box[1]);
      batch.right = std::max(batch.right, box[2]);
      batch.bottom = std::max(batch.bottom, box[3]);
      return &batch;
    }
    if (Overlap(batch, box)) return nullptr;
  }
  return nullptr;
}

DrawBatch& DrawBatches::Open(const BatchKey& key, const std::array<float, 4>& box) {
  // The free slot: the one of the lowest number not open.
  int slot = 0;
  while (std::find(order_.begin(), order_.begin() + open_, slot) != order_.begin() + open_) ++slot;
  order_[static_cast<std::size_t>(open_++)] = slot;
  DrawBatch& batch = batches_[static_cast<std::size_t>(slot)];
  batch.key = key;
  batch.left = box[0];
  batch.top = box[1];
  batch.right = box[2];
  batch.bottom = box[3];
  batch.vertices.clear();
  batch.indices.clear();
  batch.sprites = 0;
  return batch;
}

void DrawBatches::DropOldest() {
  std::rotate(order_.begin(), order_.begin() + 1, order_.begin() + open_);
  --open_;
}

}  // namespace plumora
