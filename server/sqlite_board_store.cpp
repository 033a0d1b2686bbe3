/*
 * Keeps the board in an SQLite file through one connection and three statements prepared at
 * construction and reused by every request. Each public call takes the mutex, binds its values,
 * steps its statement and leaves it reset for the next call. SQLite failures are thrown as
 * StoreError carrying the connection's own message.
 */
#include "sqlite_board_store.h"

#include <sqlite3.h>

namespace plumora::board_server {

namespace {
// Resets a statement when the call that used it ends, however it ends.
struct StatementUse {
  sqlite3_stmt* statement;
  // A statement must be reset before it can be bound again; clearing the bindings also drops the
  // copied name.
  ~StatementUse() {
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
  }
};
}  // namespace

SqliteBoardStore::SqliteBoardStore(const std::filesystem::path& file) {
  // NOMUTEX turns off SQLite's own locking of the connection, so mutex_ must cover every use of it
  // after construction.
  if (sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                      nullptr) != SQLITE_OK) {
    const std::string why = db_ != nullptr ? sqlite3_errmsg(db_) : "out of memory";
    // A failed open usually still hands back a connection that needs closing; closing a null one
    // does nothing.
    sqlite3_close(db_);
    throw StoreError("cannot open " + file.string() + ": " + why);
  }
  try {
    // Waits up to 5 seconds for another connection's lock; set first so the statements below
    // benefit as well.
    sqlite3_busy_timeout(db_, 5000);
    Execute("PRAGMA journal_mode=WAL");
    Execute("PRAGMA synchronous=NORMAL");
    Execute(
        "CREATE TABLE IF NOT EXISTS entries ("
        " id INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT NOT NULL,"
        " score INTEGER NOT NULL, gold INTEGER NOT NULL, skin INTEGER NOT NULL)");
    Execute("CREATE INDEX IF NOT EXISTS entries_by_rank ON entries (score DESC, id ASC)");
    // Preparing checks the SQL against the schema, so the table must exist by now.
    insert_ = Prepare("INSERT INTO entries (name, score, gold, skin) VALUES (?1, ?2, ?3, ?4)");
    update_ = Prepare("UPDATE entries SET score = ?2, gold = ?3, skin = ?4 WHERE id = ?1");
    ranked_ = Prepare("SELECT id, name, score, gold, skin FROM entries ORDER BY score DESC, id ASC LIMIT ?1");
  } catch (...) {
    // The destructor does not run after a throwing constructor; statements not yet prepared are
    // null, which finalizing accepts.
    Close();
    throw;
  }
}

SqliteBoardStore::~SqliteBoardStore() { Close(); }

void SqliteBoardStore::Close() {
  for (sqlite3_stmt** statement : {&insert_, &update_, &ranked_}) {
    // Statements go first, because sqlite3_close refuses a connection that still has any.
    sqlite3_finalize(*statement);
    *statement = nullptr;
  }
  // The last connection to close checkpoints the log into the database file.
  sqlite3_close(db_);
  db_ = nullptr;
}

void SqliteBoardStore::Fail(const char* what) { throw StoreError(std::string(what) + ": " + sqlite3_errmsg(db_)); }

void SqliteBoardStore::Execute(const char* sql) {
  if (sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) != SQLITE_OK) Fail(sql);
}

sqlite3_stmt* SqliteBoardStore::Prepare(const char* sql) {
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr) != SQLITE_OK) Fail(sql);
  return statement;
}

std::int64_t SqliteBoardStore::Add(const std::string& name, const ScoreValues& values) {
  std::lock_guard lock(mutex_);
  // Declared after the lock, so the reset happens while the mutex is still held, and after Fail
  // has read the error message.
  StatementUse use{insert_};
  sqlite3_bind_text(insert_, 1, name.data(), static_cast<int>(name.size()), SQLITE_TRANSIENT);
  sqlite3_bind_int64(insert_, 2, values.score);
  sqlite3_bind_int64(insert_, 3, values.gold);
  sqlite3_bind_int64(insert_, 4, values.skin);
  if (sqlite3_step(insert_) != SQLITE_DONE) Fail("adding an entry");
  // The connection remembers only its latest insert, so this must be read before the lock is
  // released.
  return sqlite3_last_insert_rowid(db_);
}

bool SqliteBoardStore::Update(std::int64_t id, const ScoreValues& values) {
  std::lock_guard lock(mutex_);
  StatementUse use{update_};
  sqlite3_bind_int64(update_, 1, id);
  sqlite3_bind_int64(update_, 2, values.score);
  sqlite3_bind_int64(update_, 3, values.gold);
  sqlite3_bind_int64(update_, 4, values.skin);
  if (sqlite3_step(update_) != SQLITE_DONE) Fail("updating an entry");
  // Counts rows matched, so rewriting the same values still returns true, and an unknown ID false.
  return sqlite3_changes(db_) > 0;
}

std::vector<BoardRow> SqliteBoardStore::Ranked(std::size_t limit) {
  std::lock_guard lock(mutex_);
  StatementUse use{ranked_};
  sqlite3_bind_int64(ranked_, 1, limit == 0 ? -1 : static_cast<sqlite3_int64>(limit));  // -1: no limit
  std::vector<BoardRow> rows;
  int step = SQLITE_ROW;
  while ((step = sqlite3_step(ranked_)) == SQLITE_ROW) {
    BoardRow& row = rows.emplace_back();
    // Result columns count from 0, whereas the bound parameters count from 1.
    row.id = sqlite3_column_int64(ranked_, 0);
    const auto* name = reinterpret_cast<const char*>(sqlite3_column_text(ranked_, 1));
    // The text is copied now because its pointer lasts only until the next step.
    row.name.assign(name != nullptr ? name : "", static_cast<std::size_t>(sqlite3_column_bytes(ranked_, 1)));
    row.score = sqlite3_column_int64(ranked_, 2);
    row.gold = sqlite3_column_int64(ranked_, 3);
    row.skin = sqlite3_column_int64(ranked_, 4);
  }
  // The loop also ends on an error; without this check a partly read board would pass for a
  // complete one.
  if (step != SQLITE_DONE) Fail("reading the board");
  return rows;
}

}  // namespace plumora::board_server
