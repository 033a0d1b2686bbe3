#pragma once
#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

namespace plumora {

/// A map kept as one vector sorted by key: a new key takes a slot of the vector, not a node
/// of its own, so once reserved, adding and removing keys allocates nothing (the caches a
/// frame consults look up by key every frame and add a key now and then).
/// @warning Adding or erasing a key moves the values after it: references into the map last
/// only until the next insertion or erasure.
template <typename Key, typename Value>
class SortedMap {
 public:
  using value_type = std::pair<Key, Value>;
  using iterator = typename std::vector<value_type>::iterator;

  /// Room for `count` keys before the vector grows.
  void reserve(std::size_t count) { slots_.reserve(count); }
  std::size_t size() const { return slots_.size(); }
  iterator begin() { return slots_.begin(); }
  iterator end() { return slots_.end(); }

  /// The key's slot, or end().
  iterator find(const Key& key) {
    const iterator at = LowerBound(key);
    return at != slots_.end() && at->first == key ? at : slots_.end();
  }
  /// The key's value, default-made in place when the key is new.
  Value& operator[](const Key& key) {
    const iterator at = LowerBound(key);
    if (at != slots_.end() && at->first == key) return at->second;
    return slots_.insert(at, value_type{key, Value{}})->second;
  }
  /// Removes the slot at `at`; returns the slot after it.
  iterator erase(iterator at) { return slots_.erase(at); }

 private:
  iterator LowerBound(const Key& key) {
    return std::lower_bound(slots_.begin(), slots_.end(), key,
                            [](const value_type& slot, const Key& k) { return slot.first < k; });
  }

  std::vector<value_type> slots_;
};

}  // namespace plumora
