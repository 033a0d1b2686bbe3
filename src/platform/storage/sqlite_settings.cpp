#include "platform/storage/sqlite_settings.h"

#include <sqlite3.h>

#include <algorithm>
#include <limits>
#include <system_error>

#include "platform/log/log.h"

namespace plumora {
namespace {

// A file whose user_version differs was not written by this table layout.
constexpr int kSchemaVersion = 1;
// STRICT with an ANY column keeps each value in the storage class it was written with, so an
// integer stays an integer and a float of 2.0 still reads back as a float. SQLite keeps this
// text verbatim in its schema, which is how an opened file is recognised as ours.
constexpr const char* kCreateTable =
    "CREATE TABLE settings (key TEXT PRIMARY KEY NOT NULL, value ANY NOT NULL) STRICT";
// Another process holding the file (a second copy of the game) gets a moment to let go
// before a write gives up; longer would stall a frame.
constexpr int kBusyTimeoutMs = 200;

enum class FileState { Usable, Damaged, Unusable };

struct Verdict {
  FileState state = FileState::Usable;
  std::string reason;
};

bool IsDamageCode(int rc) {
  int primary = rc & 0xff;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

// Locked, unreadable or unwritable files are the world's fault, not the file's: only a file
// that SQLite itself calls corrupt or not a database counts as damaged.
Verdict Failed(sqlite3* db, int rc, std::string_view doing) {
  return {IsDamageCode(rc) ? FileState::Damaged : FileState::Unusable,
          Log::Format("{0}: {1}", doing, sqlite3_errmsg(db))};
}

// Runs `sql`, which yields at most one row, and hands that row to `onRow`.
template <typename OnRow>
int QueryRow(sqlite3* db, const char* sql, OnRow onRow) {
  sqlite3_stmt* raw = nullptr;
  int rc = sqlite3_prepare_v2(db, sql, -1, &raw, nullptr);
  if (rc != SQLITE_OK) return rc;
  rc = sqlite3_step(raw);
  if (rc == SQLITE_ROW) {
    onRow(raw);
    rc = SQLITE_OK;
  } else if (rc == SQLITE_DONE) {
    rc = SQLITE_OK;
  }
  sqlite3_finalize(raw);
  return rc;
}

std::string ColumnText(sqlite3_stmt* statement, int column) {
  const unsigned char* text = sqlite3_column_text(statement, column);
  if (text == nullptr) return {};
  return {reinterpret_cast<const char*>(text), static_cast<std::size_t>(sqlite3_column_bytes(statement, column))};
}

// Checks that the file is a sound database holding our table (or nothing yet), then sets the
// journal up and creates the table in a new file.
Verdict Vet(sqlite3* db) {
  std::string check;
  int rc = QueryRow(db, "PRAGMA quick_check(1)", [&](sqlite3_stmt* row) { check = ColumnText(row, 0); });
  if (rc != SQLITE_OK) return Failed(db, rc, "cannot check it");
  if (check != "ok") {
    // SQLite's report spans lines; a log line must not.
    std::replace(check.begin(), check.end(), '\n', ' ');
    return {FileState::Damaged, "failed its integrity check: " + check};
  }

  int objects = 0;
  int version = 0;
  std::string tableSql;
  rc = QueryRow(db,
                "SELECT (SELECT count(*) FROM sqlite_schema),"
                " (SELECT sql FROM sqlite_schema WHERE type = 'table' AND name = 'settings'),"
                " (SELECT user_version FROM pragma_user_version)",
                [&](sqlite3_stmt* row) {
                  objects = sqlite3_column_int(row, 0);
                  tableSql = ColumnText(row, 1);
                  version = sqlite3_column_int(row, 2);
                });
  if (rc != SQLITE_OK) return Failed(db, rc, "cannot read its schema");
  bool fresh = objects == 0 && version == 0;
  if (!fresh && (version != kSchemaVersion || tableSql != kCreateTable)) {
    return {FileState::Damaged, "it does not hold the settings table"};
  }

  // checkpoint_fullfsync matters on Apple systems, where a plain fsync stops at the drive cache.
  rc = sqlite3_exec(db, "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; PRAGMA checkpoint_fullfsync = ON",
                    nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) return Failed(db, rc, "cannot set up its journal");
  if (fresh) {
    std::string create = Log::Format("BEGIN; {0}; PRAGMA user_version = {1}; COMMIT", kCreateTable, kSchemaVersion);
    rc = sqlite3_exec(db, create.c_str(), nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return Failed(db, rc, "cannot create the settings table");
  }
  return {};
}

// A name is free only when the system says nothing is there; a name it cannot look at is
// taken, because renaming onto it could replace an earlier damaged copy.
bool IsFree(const std::string& name) {
  std::error_code ec;
  return std::filesystem::symlink_status(name, ec).type() == std::filesystem::file_type::not_found;
}

// The files SQLite keeps beside a database in WAL mode. A fresh file must never pick up an
// old file's write-ahead log, so they move before the database itself. (A rollback journal
// needs no move: SQLite settles it while it reads the file, before the file is judged.)
constexpr const char* kCompanions[] = {"-wal", "-shm"};

// Renames the file and its companions to the first free "settings.db.damaged-N" name.
std::filesystem::path MoveAside(const std::filesystem::path& file, std::string& error) {
  const std::string base = file.string();
  std::string target;
  auto allFree = [&target] {
    for (const char* suffix : kCompanions) {
      if (!IsFree(target + suffix)) return false;
    }
    return IsFree(target);
  };
  for (int n = 1;; ++n) {
    target = base + ".damaged-" + std::to_string(n);
    if (allFree()) break;
  }
  auto move = [&](const char* suffix) {
    std::string from = base + suffix;
    if (IsFree(from)) return true;
    std::error_code ec;
    std::filesystem::rename(from, target + suffix, ec);
    if (ec) error = Log::Format("cannot rename {0}: {1}", from, ec.message());
    return !ec;
  };
  for (const char* suffix : kCompanions) {
    if (!move(suffix)) return {};
  }
  if (!move("")) return {};
  return target;
}

// Opens `file` into `db` (which the caller closes in every case) and vets it.
Verdict OpenFile(const std::filesystem::path& file, sqlite3** db) {
  int rc = sqlite3_open_v2(file.c_str(), db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (rc != SQLITE_OK) return Failed(*db, rc, "cannot open it");
  sqlite3_extended_result_codes(*db, 1);
  sqlite3_busy_timeout(*db, kBusyTimeoutMs);
  return Vet(*db);
}

}  // namespace

void SqliteSettings::DatabaseCloser::operator()(sqlite3* db) const { sqlite3_close_v2(db); }
void SqliteSettings::StatementFinalizer::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

SqliteSettings::Opened SqliteSettings::Open(const std::filesystem::path& directory) {
  const std::filesystem::path file = directory / kFileName;
  std::unique_ptr<SqliteSettings> settings(new SqliteSettings());
  sqlite3* raw = nullptr;
  Verdict verdict = OpenFile(file, &raw);
  settings->db_.reset(raw);
  if (verdict.state == FileState::Damaged) {
    // Closing must not checkpoint: the damaged file and its journal are kept exactly as found.
    sqlite3_db_config(settings->db_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    settings->db_.reset();
    std::string moveError;
    std::filesystem::path moved = MoveAside(file, moveError);
    if (moved.empty()) {
      return {nullptr, Log::Format("settings file {0} is damaged ({1}) and could not be moved aside ({2})",
                                   file.string(), verdict.reason, moveError)};
    }
    Log::Error(Log::Format("storage: settings file {0} is damaged ({1}); moved it to {2} and started on default settings",
                           file.string(), verdict.reason, moved.string()));
    raw = nullptr;
    verdict = OpenFile(file, &raw);
    settings->db_.reset(raw);
  }
  if (verdict.state != FileState::Usable) {
    return {nullptr, Log::Format("cannot use settings file {0}: {1}", file.string(), verdict.reason)};
  }

  sqlite3* db = settings->db_.get();
  auto prepare = [db](const char* sql, Statement& into) {
    sqlite3_stmt* statement = nullptr;
    int rc = sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr);
    into.reset(statement);
    return rc == SQLITE_OK;
  };
  if (!prepare("SELECT value FROM settings WHERE key = ?1", settings->select_) ||
      !prepare("INSERT OR REPLACE INTO settings (key, value) VALUES (?1, ?2)", settings->upsert_) ||
      !prepare("DELETE FROM settings WHERE key = ?1", settings->delete_)) {
    return {nullptr, Log::Format("cannot use settings file {0}: {1}", file.string(), sqlite3_errmsg(db))};
  }
  return {std::move(settings), {}};
}

SqliteSettings::~SqliteSettings() = default;

namespace {

// Binds the key for one use of a kept statement and resets the statement afterwards, so the
// binding never outlives the caller's key.
class StatementUse {
 public:
  StatementUse(sqlite3_stmt* statement, std::string_view key) : statement_(statement) {
    sqlite3_bind_text(statement_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
  }
  ~StatementUse() {
    sqlite3_reset(statement_);
    sqlite3_clear_bindings(statement_);
  }
  StatementUse(const StatementUse&) = delete;
  StatementUse& operator=(const StatementUse&) = delete;

 private:
  sqlite3_stmt* statement_;
};

}  // namespace

std::optional<StoredValue> SqliteSettings::Read(std::string_view key) {
  sqlite3_stmt* statement = select_.get();
  StatementUse use(statement, key);
  int rc = sqlite3_step(statement);
  if (rc == SQLITE_DONE) return std::nullopt;
  if (rc != SQLITE_ROW) {
    LogFailure("read", key);
    return std::nullopt;
  }
  switch (sqlite3_column_type(statement, 0)) {
    case SQLITE_INTEGER: {
      sqlite3_int64 value = sqlite3_column_int64(statement, 0);
      // Only this game writes the file, but an edited file must not wrap around silently.
      if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) return std::nullopt;
      return static_cast<int>(value);
    }
    case SQLITE_FLOAT: return static_cast<float>(sqlite3_column_double(statement, 0));
    case SQLITE_TEXT: return ColumnText(statement, 0);
    default: return std::nullopt;
  }
}

void SqliteSettings::Write(std::string_view key, const StoredValue& value) {
  sqlite3_stmt* statement = upsert_.get();
  StatementUse use(statement, key);
  if (const int* number = std::get_if<int>(&value)) {
    sqlite3_bind_int(statement, 2, *number);
  } else if (const float* real = std::get_if<float>(&value)) {
    sqlite3_bind_double(statement, 2, *real);
  } else {
    const std::string& text = std::get<std::string>(value);
    sqlite3_bind_text(statement, 2, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
  }
  if (sqlite3_step(statement) != SQLITE_DONE) LogFailure("write", key);
}

bool SqliteSettings::Has(std::string_view key) {
  sqlite3_stmt* statement = select_.get();
  StatementUse use(statement, key);
  int rc = sqlite3_step(statement);
  if (rc != SQLITE_ROW && rc != SQLITE_DONE) LogFailure("read", key);
  return rc == SQLITE_ROW;
}

void SqliteSettings::Delete(std::string_view key) {
  sqlite3_stmt* statement = delete_.get();
  StatementUse use(statement, key);
  if (sqlite3_step(statement) != SQLITE_DONE) LogFailure("delete", key);
}

bool SqliteSettings::Save() {
  // TRUNCATE also empties the journal, so it does not grow over a long session. With
  // synchronous = NORMAL the checkpoint syncs the journal before and the file after copying.
  int rc = sqlite3_wal_checkpoint_v2(db_.get(), nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
  if (rc != SQLITE_OK) {
    Log::Error(Log::Format("storage: cannot save the settings: {0}", sqlite3_errmsg(db_.get())));
    return false;
  }
  return true;
}

void SqliteSettings::LogFailure(std::string_view action, std::string_view key) const {
  Log::Error(Log::Format("storage: cannot {0} setting \"{1}\": {2}", action, key, sqlite3_errmsg(db_.get())));
}

}  // namespace plumora
