#include "platform/storage/sqlite_settings.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstdint>
#include <system_error>

#include "platform/log/log.h"
#include "platform/storage/damaged_file.h"

namespace plumora {
namespace {

// A file whose user_version differs was not written by this table layout.
constexpr int kSchemaVersion = 1;
// STRICT with an ANY column keeps each value in the storage class it was written with, so an
// integer stays an integer and a float of 2.0 still reads back as a float. SQLite keeps
// "CREATE TABLE " and this text verbatim in its schema (an IF NOT EXISTS left out), which is
// how an opened file is recognised as ours.
constexpr std::string_view kTable = "settings (key TEXT PRIMARY KEY NOT NULL, value ANY NOT NULL) STRICT";
constexpr std::string_view kCreate = "CREATE TABLE ";
// The scores of the desktop's game services, beside the settings. A game from before this
// table knows only its own table and leaves this one alone; this game adds it to such a file.
constexpr const char* kCreateScores =
    "CREATE TABLE IF NOT EXISTS scores (board TEXT NOT NULL, score INTEGER NOT NULL, date TEXT NOT NULL,"
    " PRIMARY KEY (board, score)) STRICT";
// Another process holding the file (a second game starting at the same moment, a database
// tool) gets a moment to let go before a read or write gives up; longer would stall a frame.
constexpr int kBusyTimeoutMs = 200;

enum class FileState { Usable, ReadOnly, Damaged, Unusable };

struct Verdict {
  FileState state = FileState::Usable;
  std::string reason;
  /// For the player, when the file cannot be written.
  std::string plain;
};

bool IsDamageCode(int rc) {
  int primary = rc & 0xff;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

// What a failed call means to the player, by SQLite's result code.
std::string PlainReason(int rc) {
  switch (rc & 0xff) {
    case SQLITE_FULL: return "the disk is full";
    case SQLITE_READONLY: return "the settings file is read-only";
    case SQLITE_BUSY:
    case SQLITE_LOCKED: return "another program is using the settings file";
    case SQLITE_CANTOPEN: return "the settings file cannot be opened";
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT: return "the settings file is damaged";
    case SQLITE_IOERR: return "the settings file cannot be written";
    default: return "the settings file cannot be used";
  }
}

// Locked, unreadable or unwritable files are the world's fault, not the file's: only a file
// that SQLite itself calls corrupt or not a database counts as damaged.
Verdict Failed(sqlite3* db, int rc, std::string_view doing) {
  return {IsDamageCode(rc) ? FileState::Damaged : FileState::Unusable,
          Log::Format("{0}: {1}", doing, sqlite3_errmsg(db)), PlainReason(rc)};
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

std::optional<StoredValue> ColumnValue(sqlite3_stmt* statement, int column) {
  switch (sqlite3_column_type(statement, column)) {
    case SQLITE_INTEGER: return std::int64_t{sqlite3_column_int64(statement, column)};
    case SQLITE_FLOAT: return sqlite3_column_double(statement, column);
    case SQLITE_TEXT: return ColumnText(statement, column);
    default: return std::nullopt;
  }
}

// Turning a fresh file over to the WAL journal needs the file to itself for a moment, and
// SQLite does not wait for that as it waits for a write lock; another game starting at the
// same moment holds it only that long, so the switch is tried again for as long as a write
// would wait.
int SetUpJournal(sqlite3* db) {
  constexpr int kRetryMs = 5;
  for (int waited = 0;; waited += kRetryMs) {
    int rc = sqlite3_exec(db, "PRAGMA journal_mode = WAL", nullptr, nullptr, nullptr);
    if ((rc & 0xff) != SQLITE_BUSY || waited >= kBusyTimeoutMs) return rc;
    sqlite3_sleep(kRetryMs);
  }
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
    return {FileState::Damaged, "failed its integrity check: " + check, PlainReason(SQLITE_CORRUPT)};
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
  const bool fresh = objects == 0 && version == 0;
  if (version > kSchemaVersion) {
    // The player's progress, in a layout only a newer game knows: theirs to go back to.
    return {FileState::Unusable,
            Log::Format("it was written by a newer version of the game (settings layout {0}, this game knows {1})",
                        version, kSchemaVersion),
            "the settings were saved by a newer version of the game"};
  }
  const bool ours = tableSql.starts_with(kCreate) && std::string_view(tableSql).substr(kCreate.size()) == kTable;
  if (!fresh && (version != kSchemaVersion || !ours)) {
    return {FileState::Damaged, "it does not hold the settings table", PlainReason(SQLITE_CORRUPT)};
  }
  if (sqlite3_db_readonly(db, "main") == 1) {
    if (fresh) return {FileState::Unusable, "it is read-only and holds no settings", PlainReason(SQLITE_READONLY)};
    return {FileState::ReadOnly, "it is read-only", PlainReason(SQLITE_READONLY)};
  }

  // checkpoint_fullfsync matters on Apple systems, where a plain fsync stops at the drive cache.
  rc = SetUpJournal(db);
  if (rc == SQLITE_OK) {
    rc = sqlite3_exec(db, "PRAGMA synchronous = NORMAL; PRAGMA checkpoint_fullfsync = ON", nullptr, nullptr, nullptr);
  }
  if (rc != SQLITE_OK) return Failed(db, rc, "cannot set up its journal");
  if (fresh) {
    // Another game may be creating the table this very moment: the write lock, taken at once
    // and waited for, makes one of them create it and the other find it made.
    std::string create = Log::Format(
        "BEGIN IMMEDIATE; CREATE TABLE IF NOT EXISTS {0}; PRAGMA user_version = {1}; COMMIT", kTable, kSchemaVersion);
    rc = sqlite3_exec(db, create.c_str(), nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
      Verdict failed = Failed(db, rc, "cannot create the settings table");
      sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
      return failed;
    }
  }
  rc = sqlite3_exec(db, kCreateScores, nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) return Failed(db, rc, "cannot create the scores table");
  return {};
}

// The files SQLite keeps beside a database in WAL mode. A fresh file must never pick up an
// old file's write-ahead log, so they move before the database itself. (A rollback journal
// needs no move: SQLite settles it while it reads the file, before the file is judged.)
constexpr const char* kCompanions[] = {"-wal", "-shm"};

// Opens `file` into `db` (which the caller closes in every case) and vets it.
Verdict OpenFile(const std::filesystem::path& file, sqlite3** db) {
  int rc = sqlite3_open_v2(file.c_str(), db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (rc != SQLITE_OK) return Failed(*db, rc, "cannot open it");
  sqlite3_extended_result_codes(*db, 1);
  sqlite3_busy_timeout(*db, kBusyTimeoutMs);
  return Vet(*db);
}

// A file that is there but empty was never finished (or was emptied): SQLite takes it as a new
// database, so the start goes on from defaults, but not without a word.
void WarnIfEmpty(const std::filesystem::path& file) {
  std::error_code ec;
  if (std::filesystem::is_regular_file(file, ec) && std::filesystem::file_size(file, ec) == 0 && !ec) {
    Log::Warning(Log::Format("storage: settings file {0} is empty; starting on default settings", file.string()));
  }
}

}  // namespace

void SqliteSettings::DatabaseCloser::operator()(sqlite3* db) const { sqlite3_close_v2(db); }
void SqliteSettings::StatementFinalizer::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

SqliteSettings::Opened SqliteSettings::Open(const std::filesystem::path& directory) {
  const std::filesystem::path file = directory / kFileName;
  std::unique_ptr<SqliteSettings> settings(new SqliteSettings());
  settings->file_ = file;
  WarnIfEmpty(file);
  sqlite3* raw = nullptr;
  Verdict verdict = OpenFile(file, &raw);
  settings->db_.reset(raw);
  if (verdict.state == FileState::Damaged) {
    // Closing must not checkpoint: the damaged file and its journal are kept exactly as found.
    sqlite3_db_config(settings->db_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    settings->db_.reset();
    std::string moveError;
    std::filesystem::path moved = MoveAsideDamaged(file, kCompanions, moveError);
    if (moved.empty()) {
      return {nullptr, StoreFailure{Log::Format("settings file {0} is damaged ({1}) and could not be moved aside ({2})",
                                                file.string(), verdict.reason, moveError),
                                    verdict.plain}};
    }
    Log::Error(Log::Format("storage: settings file {0} is damaged ({1}); moved it to {2} and started on default settings",
                           file.string(), verdict.reason, moved.string()));
    raw = nullptr;
    verdict = OpenFile(file, &raw);
    settings->db_.reset(raw);
  }
  if (verdict.state == FileState::Damaged || verdict.state == FileState::Unusable) {
    return {nullptr, StoreFailure{Log::Format("cannot use settings file {0}: {1}", file.string(), verdict.reason),
                                  verdict.plain}};
  }

  sqlite3* db = settings->db_.get();
  auto prepare = [db](const char* sql, Statement& into) {
    sqlite3_stmt* statement = nullptr;
    int rc = sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr);
    into.reset(statement);
    return rc;
  };
  const std::pair<const char*, Statement*> statements[] = {
      {"SELECT value FROM settings WHERE key = ?1", &settings->select_},
      {"INSERT OR REPLACE INTO settings (key, value) VALUES (?1, ?2)", &settings->upsert_},
      {"DELETE FROM settings WHERE key = ?1", &settings->delete_}};
  for (auto [sql, into] : statements) {
    if (int rc = prepare(sql, *into); rc != SQLITE_OK) {
      return {nullptr, StoreFailure{Log::Format("cannot use settings file {0}: {1}", file.string(), sqlite3_errmsg(db)),
                                    PlainReason(rc)}};
    }
  }
  if (verdict.state == FileState::ReadOnly) {
    return {std::move(settings),
            StoreFailure{Log::Format("settings file {0} is read-only", file.string()), verdict.plain}};
  }
  return {std::move(settings), std::nullopt};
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
  return ColumnValue(statement, 0);
}

std::optional<StoreFailure> SqliteSettings::Write(std::string_view key, const StoredValue& value) {
  sqlite3_stmt* statement = upsert_.get();
  StatementUse use(statement, key);
  if (const std::int64_t* number = std::get_if<std::int64_t>(&value)) {
    sqlite3_bind_int64(statement, 2, *number);
  } else if (const double* real = std::get_if<double>(&value)) {
    sqlite3_bind_double(statement, 2, *real);
  } else {
    const std::string& text = std::get<std::string>(value);
    sqlite3_bind_text(statement, 2, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
  }
  int rc = sqlite3_step(statement);
  if (rc != SQLITE_DONE) return Failure("write", key, rc);
  return std::nullopt;
}

bool SqliteSettings::Has(std::string_view key) {
  sqlite3_stmt* statement = select_.get();
  StatementUse use(statement, key);
  int rc = sqlite3_step(statement);
  if (rc != SQLITE_ROW && rc != SQLITE_DONE) LogFailure("read", key);
  return rc == SQLITE_ROW;
}

std::optional<StoreFailure> SqliteSettings::Delete(std::string_view key) {
  sqlite3_stmt* statement = delete_.get();
  StatementUse use(statement, key);
  int rc = sqlite3_step(statement);
  if (rc != SQLITE_DONE) return Failure("delete", key, rc);
  return std::nullopt;
}

std::vector<std::pair<std::string, StoredValue>> SqliteSettings::ReadAll() {
  std::vector<std::pair<std::string, StoredValue>> all;
  sqlite3_stmt* raw = nullptr;
  if (sqlite3_prepare_v2(db_.get(), "SELECT key, value FROM settings", -1, &raw, nullptr) != SQLITE_OK) {
    LogFailure("read", "*");
    return all;
  }
  Statement statement(raw);
  int rc = SQLITE_ROW;
  while ((rc = sqlite3_step(raw)) == SQLITE_ROW) {
    if (std::optional<StoredValue> value = ColumnValue(raw, 1)) all.emplace_back(ColumnText(raw, 0), std::move(*value));
  }
  if (rc != SQLITE_DONE) LogFailure("read", "*");
  return all;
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

std::optional<StoreFailure> SqliteSettings::AddScore(const StoredScore& score, std::size_t keep) {
  sqlite3* db = db_.get();
  // The new score and the trim of its board land together or not at all.
  int rc = sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
  auto step = [&](const char* sql, auto bind) {
    if (rc != SQLITE_OK) return;
    sqlite3_stmt* raw = nullptr;
    rc = sqlite3_prepare_v2(db, sql, -1, &raw, nullptr);
    Statement statement(raw);
    if (rc != SQLITE_OK) return;
    sqlite3_bind_text(raw, 1, score.board.data(), static_cast<int>(score.board.size()), SQLITE_STATIC);
    bind(raw);
    rc = sqlite3_step(raw);
    if (rc == SQLITE_DONE) rc = SQLITE_OK;
  };
  step("INSERT OR IGNORE INTO scores (board, score, date) VALUES (?1, ?2, ?3)", [&](sqlite3_stmt* statement) {
    sqlite3_bind_int64(statement, 2, score.score);
    sqlite3_bind_text(statement, 3, score.date.data(), static_cast<int>(score.date.size()), SQLITE_STATIC);
  });
  step("DELETE FROM scores WHERE board = ?1 AND score NOT IN"
       " (SELECT score FROM scores WHERE board = ?1 ORDER BY score DESC LIMIT ?2)",
       [&](sqlite3_stmt* statement) {
         sqlite3_bind_int64(statement, 2, static_cast<sqlite3_int64>(std::min<std::uint64_t>(keep, INT64_MAX)));
       });
  if (rc == SQLITE_OK) rc = sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
  if (rc == SQLITE_OK) return std::nullopt;
  StoreFailure failure{Log::Format("cannot keep a score on the board \"{0}\" in {1}: {2}", score.board, file_.string(),
                                   sqlite3_errmsg(db)),
                       PlainReason(rc)};
  sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
  return failure;
}

std::vector<StoredScore> SqliteSettings::Scores() {
  std::vector<StoredScore> scores;
  sqlite3_stmt* raw = nullptr;
  // A read-only file of a game from before the table has none: no scores.
  if (sqlite3_prepare_v2(db_.get(), "SELECT board, score, date FROM scores ORDER BY board, score DESC", -1, &raw,
                         nullptr) != SQLITE_OK) {
    return scores;
  }
  Statement statement(raw);
  int rc = SQLITE_ROW;
  while ((rc = sqlite3_step(raw)) == SQLITE_ROW) {
    scores.push_back({ColumnText(raw, 0), sqlite3_column_int64(raw, 1), ColumnText(raw, 2)});
  }
  if (rc != SQLITE_DONE) Log::Error(Log::Format("storage: cannot read the scores: {0}", sqlite3_errmsg(db_.get())));
  return scores;
}

StoreFailure SqliteSettings::Failure(std::string_view action, std::string_view key, int rc) const {
  return {Log::Format("cannot {0} setting \"{1}\" in {2}: {3}", action, key, file_.string(), sqlite3_errmsg(db_.get())),
          PlainReason(rc)};
}

void SqliteSettings::LogFailure(std::string_view action, std::string_view key) const {
  Log::Error(Log::Format("storage: cannot {0} setting \"{1}\": {2}", action, key, sqlite3_errmsg(db_.get())));
}

}  // namespace plumora
