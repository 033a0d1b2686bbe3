#pragma once
#include <cstdint>
#include <vector>

#include "platform/native/native_services.h"

namespace plumora {

/// Completions kept for a later frame on the main thread: how the native services answer, so
/// that no completion ever runs inside the request that caused it. A phone's plug-in answers
/// on threads of its own and posts its answers here from the main thread (each platform has
/// its way of running a call there). Waiting completions are moved, never copied, so a frame
/// that posts and runs a few allocates nothing once the queue has grown to them.
class DeferredCompletions {
 public:
  DeferredCompletions();

  /// Calls `completion` with `result` at the start of the `frames`-th frame from now (at
  /// least the next one).
  void Post(NativeCompletion completion, NativeResult result, int frames = 1);
  /// Starts a frame: calls the completions due in it, in the order they were posted. One
  /// posted while they run waits for a later frame.
  void RunDue();

 private:
  struct Entry {
    std::uint64_t due = 0;
    NativeCompletion completion;
    NativeResult result;
  };

  std::vector<Entry> pending_;
  std::vector<Entry> running_;
  std::uint64_t frame_ = 0;
};

}  // namespace plumora
