#pragma once
#include <cstddef>
#include <utility>
#include <vector>

#include "platform/log/assert.h"

namespace plumora {

/// A first-in, first-out queue on a ring buffer: pushing and popping never allocate once it
/// has room, so the spawner's queues cost nothing in a running frame. It grows (doubling)
/// only when pushed while full, which the spawner's pools do only while they fill.
template <typename T>
class FifoQueue {
 public:
  /// Makes room for `capacity` entries at once.
  void Reserve(std::size_t capacity) {
    if (capacity > slots_.size()) Regrow(capacity);
  }

  void Push(T value) {
    if (count_ == slots_.size()) Regrow(slots_.empty() ? 8 : slots_.size() * 2);
    slots_[(head_ + count_) % slots_.size()] = std::move(value);
    ++count_;
  }

  /// Takes the oldest entry out.
  /// @warning The queue must not be empty.
  T Pop() {
    PLUMORA_ASSERT(count_ > 0, "Pop on an empty FifoQueue: check Empty() first.");
    T value = std::move(slots_[head_]);
    slots_[head_] = T{};
    head_ = (head_ + 1) % slots_.size();
    --count_;
    return value;
  }

  bool Empty() const { return count_ == 0; }
  std::size_t Size() const { return count_; }
  /// The entry `i` places after the oldest (0 is the oldest).
  const T& At(std::size_t i) const {
    PLUMORA_ASSERT(i < count_, "FifoQueue::At past the end.");
    return slots_[(head_ + i) % slots_.size()];
  }
  /// True when an entry equals `value`.
  template <typename U>
  bool Contains(const U& value) const {
    for (std::size_t i = 0; i < count_; ++i) {
      if (At(i) == value) return true;
    }
    return false;
  }
  void Clear() {
    while (count_ > 0) Pop();
    head_ = 0;
  }

 private:
  void Regrow(std::size_t capacity) {
    std::vector<T> grown(capacity);
    for (std::size_t i = 0; i < count_; ++i) grown[i] = std::move(slots_[(head_ + i) % slots_.size()]);
    slots_ = std::move(grown);
    head_ = 0;
  }

  std::vector<T> slots_;
  std::size_t head_ = 0;
  std::size_t count_ = 0;
};

}  // namespace plumora
