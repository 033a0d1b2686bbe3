#pragma once
#include <filesystem>
#include <mutex>

#include "board_store.h"

struct sqlite3;
struct sqlite3_stmt;

namespace plumora::board_server {

/// The board in one SQLite file, in WAL mode with synchronous=NORMAL: a committed entry is
/// in the write-ahead log before its ID is answered, so it survives a killed process; a
/// power loss may take back the entries since the last checkpoint, never more, and never
/// leaves a damaged file.
class SqliteBoardStore : public BoardStore {
 public:
  /// Opens or creates the board in `file`. Throws StoreError when it cannot.
  explicit SqliteBoardStore(const std::filesystem::path& file);
  ~SqliteBoardStore() override;
  SqliteBoardStore(const SqliteBoardStore&) = delete;
  SqliteBoardStore& operator=(const SqliteBoardStore&) = delete;

  std::int64_t Add(const std::string& name, const ScoreValues& values) override;
  bool Update(std::int64_t id, const ScoreValues& values) override;
  std::vector<BoardRow> Ranked(std::size_t limit) override;

 private:
  void Close();
  void Execute(const char* sql);
  sqlite3_stmt* Prepare(const char* sql);
  [[noreturn]] void Fail(const char* what);

  std::mutex mutex_;  // one connection, one writer at a time
  sqlite3* db_ = nullptr;
  sqlite3_stmt* insert_ = nullptr;
  sqlite3_stmt* update_ = nullptr;
  sqlite3_stmt* ranked_ = nullptr;
};

}  // namespace plumora::board_server
