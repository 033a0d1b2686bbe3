#pragma once
// What a screen's buttons call: an operation of a behaviour, reached through a checked handle
// so a click after the behaviour is gone does nothing.
#include <functional>

#include "platform/core/handle.h"

namespace plumora::kit {

/// A click that calls `Operation` on `target` with `args` while `target` is there.
template <auto Operation, typename T, typename... Args>
std::function<void()> Call(T& target, Args... args) {
  return [t = Ref<T>(&target), args...] {
    if (T* live = t.Get()) (live->*Operation)(args...);
  };
}

}  // namespace plumora::kit
