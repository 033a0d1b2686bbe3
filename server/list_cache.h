#pragma once
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

#include "board_store.h"

namespace plumora::board_server {

/// The two list answers, built from the store only when the board has changed since they
/// were last built; between changes every download is served from memory.
class ListCache {
 public:
  explicit ListCache(BoardStore& store);

  /// The top entries in the list format.
  std::shared_ptr<const std::string> Top();
  /// Every entry in the list format.
  std::shared_ptr<const std::string> All();

  /// The board changed: the next download rebuilds.
  void Changed() { ++changes_; }
  /// Whether changes by other processes are being heard; while they are not, every
  /// download reads the store.
  void SetHearing(bool hearing);

 private:
  struct Answer {
    std::mutex mutex;  // held for a pointer copy, or for a rebuild
    std::shared_ptr<const std::string> text;
    std::uint64_t builtAt = 0;  // the change count the text reflects
    bool valid = false;
  };
  std::shared_ptr<const std::string> Get(Answer& answer, std::size_t limit);

  BoardStore& store_;
  std::atomic<std::uint64_t> changes_{0};
  std::atomic<bool> hearing_{true};
  // One lock per answer, so rebuilding the whole list never holds up the top ten.
  Answer top_;
  Answer all_;
};

}  // namespace plumora::board_server
