#pragma once
#include <array>
#include <chrono>
#include <mutex>
#include <string>
#include <unordered_map>

namespace plumora::board_server {

/// A token bucket per client address: each holds up to `perSecond` tokens (at least one),
/// refills at `perSecond` a second, and each request takes one.
class RateLimiter {
 public:
  using Clock = std::chrono::steady_clock;

  /// `perSecond` of 0 lets everything through.
  explicit RateLimiter(double perSecond);

  /// True when the request from `address` at `now` may go ahead.
  bool Allow(const std::string& address, Clock::time_point now = Clock::now());

 private:
  struct Bucket {
    double tokens = 0;
    Clock::time_point refilled;
  };
  struct Shard {
    std::mutex mutex;
    std::unordered_map<std::string, Bucket> buckets;
  };
  void Forget(Shard& shard, Clock::time_point now);

  double perSecond_;
  double capacity_;
  // Addresses spread over shards so busy workers rarely wait on one lock.
  std::array<Shard, 16> shards_;
};

}  // namespace plumora::board_server
