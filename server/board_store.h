#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "scoreboard/list_format.h"
#include "scoreboard/protocol.h"

namespace plumora::board_server {

using scoreboard::BoardRow;
using scoreboard::ScoreValues;

/// A failure of the database (gone, full, refused): the request fails and nothing is
/// acknowledged.
class StoreError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// The board's entries, kept by one backend. Every method may be called from any thread,
/// and each write is committed before it returns.
class BoardStore {
 public:
  virtual ~BoardStore() = default;
  /// Adds an entry and returns its new ID.
  virtual std::int64_t Add(const std::string& name, const ScoreValues& values) = 0;
  /// Sets the values of entry `id`; false when there is no such entry.
  virtual bool Update(std::int64_t id, const ScoreValues& values) = 0;
  /// The entries best first (ties: the earlier entry first), at most `limit` (0: all).
  virtual std::vector<BoardRow> Ranked(std::size_t limit) = 0;
  /// Asks to hear of changes made by other server processes sharing the store. `changed`
  /// is called with true after each such change, and with false while changes cannot be
  /// heard (then nothing cached may be trusted). A store only one process uses never calls it.
  virtual void WatchOtherWriters(std::function<void(bool heard)> changed) { (void)changed; }
};

}  // namespace plumora::board_server
