/*
 * Reaches SQLite files over separate connections, and from a separate process for the lock. RunSql
 * and QuerySql open, run and close within one call, so they hold no lock between calls.
 * ForeignLock forks a child and talks to it over two pipes: one brings back whether the lock was
 * taken, the other keeps the child waiting until its write end closes.
 */
#include "support/sql_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

namespace plumora::test {

void RunSql(const std::filesystem::path& file, const std::string& sql) {
  sqlite3* db = nullptr;
  if (sqlite3_open(file.c_str(), &db) != SQLITE_OK) {
    ADD_FAILURE() << "cannot open " << file << ": " << sqlite3_errmsg(db);
  } else if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) {
    ADD_FAILURE() << sql << ": " << sqlite3_errmsg(db);
  }
  // Runs after a failed open as well, since SQLite usually hands out a connection even then, and
  // it has to be closed.
  sqlite3_close(db);
}

std::string QuerySql(const std::filesystem::path& file, const std::string& sql) {
  sqlite3* db = nullptr;
  std::string text;
  sqlite3_stmt* statement = nullptr;
  // Read-only, so a missing file is a failure instead of being created empty.
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK ||
      sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) {
    ADD_FAILURE() << sql << ": " << sqlite3_errmsg(db);
  } else if (sqlite3_step(statement) == SQLITE_ROW) {
    const unsigned char* column = sqlite3_column_text(statement, 0);
    text = column == nullptr ? "NULL" : reinterpret_cast<const char*>(column);
  }
  // The statement must go before its connection, or sqlite3_close would refuse with SQLITE_BUSY.
  // Finalizing null does nothing.
  sqlite3_finalize(statement);
  sqlite3_close(db);
  return text;
}

std::string StoredInFile(const std::filesystem::path& directory, const std::string& key) {
  std::string found = QuerySql(directory / "settings.db",
                               "SELECT typeof(value) || ' ' || quote(value) FROM settings WHERE key = '" + key + "'");
  // A row is never empty, as it starts with the storage class: a stored empty string gives "text
  // ''".
  return found.empty() ? "missing" : found;
}

ForeignLock::ForeignLock(const std::filesystem::path& file) {
  int ready[2];
  int release[2];
  if (::pipe2(ready, O_CLOEXEC) != 0 || ::pipe2(release, O_CLOEXEC) != 0) {
    ADD_FAILURE() << "no pipe";
    return;
  }
  child_ = ::fork();
  // The child drops its own copy of the release pipe's write end; while it held one, its read
  // below would never see the end of the pipe.
  if (child_ == 0) {
    ::close(ready[0]);
    ::close(release[1]);
    sqlite3* db = nullptr;
    char ok = 0;
    if (sqlite3_open(file.c_str(), &db) == SQLITE_OK &&
        sqlite3_exec(db, "PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE", nullptr, nullptr, nullptr) == SQLITE_OK) {
      ok = 1;
    }
    if (::write(ready[1], &ok, 1) != 1) ::_exit(1);
    // Holds the lock until the parent closes its end (or dies).
    while (::read(release[0], &ok, 1) > 0) {
    }
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    ::_exit(0);
  }
  ::close(ready[1]);
  ::close(release[0]);
  release_ = release[1];
  char ok = 0;
  pollfd wait{.fd = ready[0], .events = POLLIN, .revents = 0};
  // Waits up to 5000 ms for the child's byte: 1 means locked, 0 refused. A child that died closes
  // the pipe, so the read gives no byte.
  if (child_ < 0 || ::poll(&wait, 1, 5000) != 1 || ::read(ready[0], &ok, 1) != 1 || ok != 1) {
    ADD_FAILURE() << "the other program could not lock " << file;
  }
  ::close(ready[0]);
}

ForeignLock::~ForeignLock() {
  // Closing comes first: it ends the child's read loop, and waiting before it would hang.
  if (release_ >= 0) ::close(release_);
  if (child_ > 0) ::waitpid(child_, nullptr, 0);
}

}  // namespace plumora::test
