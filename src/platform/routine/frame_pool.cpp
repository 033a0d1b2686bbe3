#include "platform/routine/frame_pool.h"

#include <array>
#include <new>
#include <vector>

namespace plumora::detail {
namespace {

// Size classes of 64-byte steps up to 4 KiB; larger frames (rare) go to the heap directly.
constexpr std::size_t kStep = 64;
constexpr std::size_t kClasses = 64;
// Frames made together when a class has none free.
constexpr std::size_t kBatch = 32;

std::size_t ClassOf(std::size_t size) { return (size + kStep - 1) / kStep; }

struct SizeClass {
  std::vector<void*> free;
  std::size_t made = 0;  // frames of this class ever made; the free list has room for them all
};

// Never destroyed, so the recycled frames it keeps stay reachable to the very end: the leak
// check at exit runs after the statics are gone and took a destroyed pool's frames for lost.
std::array<SizeClass, kClasses + 1>& Classes() {
  static auto* classes = new std::array<SizeClass, kClasses + 1>;
  return *classes;
}

}  // namespace

void* AllocateRoutineFrame(std::size_t size) {
  std::size_t c = ClassOf(size);
  if (c > kClasses) return ::operator new(size);
  SizeClass& sc = Classes()[c];
  if (!sc.free.empty()) {
    void* frame = sc.free.back();
    sc.free.pop_back();
    return frame;
  }
  // A class that runs dry gets a batch at once: a burst of the same routine (a coin group
  // collected under the magnet) then finds its frames made on the first such burst. The free
  // list holds every frame ever made, so freeing never allocates.
  sc.made += kBatch;
  sc.free.reserve(sc.made);
  for (std::size_t i = 1; i < kBatch; ++i) sc.free.push_back(::operator new(c * kStep));
  return ::operator new(c * kStep);
}

void FreeRoutineFrame(void* frame, std::size_t size) {
  std::size_t c = ClassOf(size);
  if (c > kClasses) {
    ::operator delete(frame);
    return;
  }
  Classes()[c].free.push_back(frame);
}

}  // namespace plumora::detail
