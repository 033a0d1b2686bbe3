#pragma once
#include <atomic>
#include <mutex>
#include <string>
#include <thread>

#include "board_store.h"

struct pg_conn;

namespace plumora::board_server {

/// The board in PostgreSQL, which several server processes (on several machines) may share.
/// Every write also sends a notification on the channel "plumora_board" in its own
/// transaction; `WatchOtherWriters` listens on it with a connection of its own, so each
/// process hears the others' changes once they are committed.
class PostgresBoardStore : public BoardStore {
 public:
  /// Connects with `conninfo` (libpq's "host=... dbname=..." or a postgresql:// URI) and
  /// creates the table if missing. Throws StoreError when it cannot.
  explicit PostgresBoardStore(std::string conninfo);
  ~PostgresBoardStore() override;
  PostgresBoardStore(const PostgresBoardStore&) = delete;
  PostgresBoardStore& operator=(const PostgresBoardStore&) = delete;

  std::int64_t Add(const std::string& name, const ScoreValues& values) override;
  bool Update(std::int64_t id, const ScoreValues& values) override;
  std::vector<BoardRow> Ranked(std::size_t limit) override;
  void WatchOtherWriters(std::function<void(bool heard)> changed) override;

 private:
  void Listen(std::function<void(bool heard)> changed);

  std::string conninfo_;
  std::mutex mutex_;  // guards connection_
  pg_conn* connection_ = nullptr;
  std::atomic<bool> stopping_{false};
  std::thread listener_;
};

}  // namespace plumora::board_server
