#pragma once
#include <cstddef>

namespace plumora::detail {

/// Recycles the memory of finished timed routines, so starting one in the steady state of
/// a game allocates nothing: freed frames go to a free list of their size class.
void* AllocateRoutineFrame(std::size_t size);
void FreeRoutineFrame(void* frame, std::size_t size);

}  // namespace plumora::detail
