#include "rate_limiter.h"

#include <algorithm>
#include <functional>

namespace plumora::board_server {

namespace {
// Past this many addresses in a shard, buckets that have filled up again are forgotten: a
// full bucket is what a new address gets anyway, so memory stays bounded by busy clients.
constexpr std::size_t kForgetAbove = 4096;
}  // namespace

RateLimiter::RateLimiter(double perSecond) : perSecond_(perSecond), capacity_(std::max(perSecond, 1.0)) {}

bool RateLimiter::Allow(const std::string& address, Clock::time_point now) {
  if (perSecond_ <= 0) return true;
  Shard& shard = shards_[std::hash<std::string>{}(address) % shards_.size()];
  std::lock_guard lock(shard.mutex);
  auto [it, added] = shard.buckets.try_emplace(address, Bucket{capacity_, now});
  Bucket& bucket = it->second;
  if (!added) {
    const double seconds = std::chrono::duration<double>(now - bucket.refilled).count();
    bucket.tokens = std::min(capacity_, bucket.tokens + std::max(seconds, 0.0) * perSecond_);
    bucket.refilled = now;
  }
  const bool allowed = bucket.tokens >= 1;
  if (allowed) bucket.tokens -= 1;
  if (added && shard.buckets.size() > kForgetAbove) Forget(shard, now);
  return allowed;
}

void RateLimiter::Forget(Shard& shard, Clock::time_point now) {
  const auto fillTime = std::chrono::duration<double>(capacity_ / perSecond_);
  std::erase_if(shard.buckets, [&](const auto& entry) { return now - entry.second.refilled >= fillTime; });
}

}  // namespace plumora::board_server
