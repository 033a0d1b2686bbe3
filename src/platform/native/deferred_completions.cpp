#include "platform/native/deferred_completions.h"

#include <algorithm>

namespace plumora {

namespace {
/// Far more than are ever out at once (a view's opening re-reports twenty achievements).
constexpr std::size_t kExpectedAtOnce = 64;
}  // namespace

DeferredCompletions::DeferredCompletions() {
  pending_.reserve(kExpectedAtOnce);
  running_.reserve(kExpectedAtOnce);
}

void DeferredCompletions::Post(NativeCompletion completion, NativeResult result, int frames) {
  if (!completion) return;
  pending_.push_back({frame_ + static_cast<std::uint64_t>(std::max(frames, 1)), std::move(completion), std::move(result)});
}

void DeferredCompletions::RunDue() {
  ++frame_;
  // The due ones are taken out first: a completion may post others, which wait.
  std::size_t kept = 0;
  for (Entry& entry : pending_) {
    if (entry.due <= frame_) {
      running_.push_back(std::move(entry));
    } else {
      if (&pending_[kept] != &entry) pending_[kept] = std::move(entry);
      ++kept;
    }
  }
  pending_.erase(pending_.begin() + static_cast<std::ptrdiff_t>(kept), pending_.end());
  for (Entry& entry : running_) entry.completion(entry.result);
  running_.clear();
}

}  // namespace plumora
