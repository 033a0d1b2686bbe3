/*
 * Gives each engine object a slot for its lifetime and advances the slot's generation on
 * destruction before the index is reused, so a handle to the old object no longer matches.
 */
#include "platform/core/handle.h"

#include <vector>

namespace plumora {
namespace detail {
namespace {

struct Slot {
  Object* object = nullptr;
  std::uint32_t generation = 1;
};

struct Table {
  std::vector<Slot> slots;
  std::vector<std::uint32_t> free;
};

Table& TheTable() {
  static Table table;
  return table;
}

}  // namespace

std::uint32_t HandleTable::Acquire(Object* object) {
  Table& t = TheTable();
  std::uint32_t index;
  if (!t.free.empty()) {
    index = t.free.back();
    t.free.pop_back();
  } else {
    index = static_cast<std::uint32_t>(t.slots.size());
    t.slots.push_back({});
  }
  t.slots[index].object = object;
  return index;
}

// With slot 3 at generation 1, release moves it to 2; a handle holding 3 and 1 then yields null
// even after reuse.
void HandleTable::Release(std::uint32_t index) {
  Table& t = TheTable();
  Slot& slot = t.slots[index];
  slot.object = nullptr;
  // Generation 0 is reserved for "never set"; skip it when the counter wraps.
  if (++slot.generation == 0) slot.generation = 1;
  t.free.push_back(index);
}

Object* HandleTable::Resolve(std::uint32_t index, std::uint32_t generation) {
  Table& t = TheTable();
  if (index >= t.slots.size()) return nullptr;
  const Slot& slot = t.slots[index];
  return slot.generation == generation ? slot.object : nullptr;
}

std::uint32_t HandleTable::Generation(std::uint32_t index) { return TheTable().slots[index].generation; }

}  // namespace detail

// Members initialise in declaration order, so the index exists before the generation is read from
// its slot.
Object::Object()
    : handleIndex_(detail::HandleTable::Acquire(this)),
      handleGeneration_(detail::HandleTable::Generation(handleIndex_)) {}

Object::~Object() { detail::HandleTable::Release(handleIndex_); }

}  // namespace plumora
