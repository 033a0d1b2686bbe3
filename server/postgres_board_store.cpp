/*
 * Keeps the board in a PostgreSQL table and reports changes committed by any process writing to
 * it. Requests share one connection: each public read or write takes the mutex, sends its
 * statement through Run and reads the text results back as integers and strings. A separate thread
 * holds a second connection that waits for the notifications the write statements send, and passes
 * them to the callback. Failed requests surface as StoreError, while the listening thread reports
 * a loss through the callback and reconnects.
 */
#include "postgres_board_store.h"

#include <libpq-fe.h>
#include <poll.h>

#include <charconv>
#include <limits>
#include <memory>

namespace plumora::board_server {

namespace {
// The insert and update statements spell this name out themselves, so all three must change
// together or the listener hears nothing.
constexpr const char* kChannel = "plumora_board";
// Taken while the schema is made, so servers starting together do not race to create it.
constexpr const char* kSchema =
    "BEGIN;"
    "SELECT pg_advisory_xact_lock(7275846);"
    "CREATE TABLE IF NOT EXISTS entries ("
    " id BIGSERIAL PRIMARY KEY, name TEXT NOT NULL,"
    " score BIGINT NOT NULL, gold BIGINT NOT NULL, skin BIGINT NOT NULL);"
    "CREATE INDEX IF NOT EXISTS entries_by_rank ON entries (score DESC, id ASC);"
    "COMMIT;";
// One statement each, so the notification commits with the change it announces.
constexpr const char* kInsert =
    "WITH added AS (INSERT INTO entries (name, score, gold, skin) VALUES ($1, $2, $3, $4) RETURNING id)"
    " SELECT id, pg_notify('plumora_board', '') FROM added";
// For an unknown ID the inner update yields no row, so the outer select returns nothing and sends
// no notification.
constexpr const char* kUpdate =
    "WITH changed AS (UPDATE entries SET score = $2, gold = $3, skin = $4 WHERE id = $1 RETURNING id)"
    " SELECT id, pg_notify('plumora_board', '') FROM changed";
// Equal scores rank by lower ID, the older entry first; the order matches the entries_by_rank
// index.
constexpr const char* kRanked =
    "SELECT id, name, score, gold, skin FROM entries ORDER BY score DESC, id ASC LIMIT $1::bigint";

using Result = std::unique_ptr<PGresult, decltype(&PQclear)>;

std::string Message(pg_conn* connection) {
  // Copied into a string because libpq owns the text and PQfinish frees it.
  std::string text = PQerrorMessage(connection);
  while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.pop_back();
  return text;
}

pg_conn* Connect(const std::string& conninfo) {
  pg_conn* connection = PQconnectdb(conninfo.c_str());
  if (PQstatus(connection) != CONNECTION_OK) {
    const std::string why = Message(connection);
    // Even a failed attempt returns an object that has to be freed.
    PQfinish(connection);
    throw StoreError("cannot connect to PostgreSQL: " + why);
  }
  return connection;
}

// Reads a result column sent as text: "-42" gives -42, while text that does not start with a
// number, or is out of range, leaves 0.
std::int64_t ToInt(const char* text) {
  std::int64_t value = 0;
  std::from_chars(text, text + std::char_traits<char>::length(text), value);
  return value;
}

// Runs `sql` with text parameters bound (never spliced into the statement).
Result Run(pg_conn* connection, const char* sql, std::initializer_list<std::string> params, const char* what) {
  // A connection lost by an earlier request is made again before this one is sent.
  if (PQstatus(connection) != CONNECTION_OK) PQreset(connection);
  std::vector<const char*> values;
  // These pointers borrow from the caller's strings, which live until Run returns.
  for (const std::string& param : params) values.push_back(param.c_str());
  // The null type list lets the server infer parameter types, and the final 0 asks for text
  // results, which ToInt and the name column rely on.
  Result result(PQexecParams(connection, sql, static_cast<int>(values.size()), nullptr, values.data(), nullptr,
                             nullptr, 0),
                &PQclear);
  const ExecStatusType status = PQresultStatus(result.get());
  if (status != PGRES_TUPLES_OK && status != PGRES_COMMAND_OK) {
    const std::string why = Message(connection);
    // Never sent again: a write whose commit may have happened must not be made twice.
    throw StoreError(std::string(what) + ": " + why);
  }
  return result;
}
}  // namespace

PostgresBoardStore::PostgresBoardStore(std::string conninfo) : conninfo_(std::move(conninfo)) {
  connection_ = Connect(conninfo_);
  Result result(PQexec(connection_, kSchema), &PQclear);
  if (PQresultStatus(result.get()) != PGRES_COMMAND_OK) {
    const std::string why = Message(connection_);
    // The destructor does not run when a constructor throws, so the connection is closed here.
    PQfinish(connection_);
    throw StoreError("cannot create the board's table: " + why);
  }
}

PostgresBoardStore::~PostgresBoardStore() {
  // Set before the join, since the listener leaves its loops only on seeing this flag.
  stopping_ = true;
  if (listener_.joinable()) listener_.join();
  PQfinish(connection_);
}

std::int64_t PostgresBoardStore::Add(const std::string& name, const ScoreValues& values) {
  std::lock_guard lock(mutex_);
  Result result = Run(connection_, kInsert,
                      {name, std::to_string(values.score), std::to_string(values.gold), std::to_string(values.skin)},
                      "adding an entry");
  if (PQntuples(result.get()) != 1) throw StoreError("adding an entry: no ID came back");
  return ToInt(PQgetvalue(result.get(), 0, 0));
}

bool PostgresBoardStore::Update(std::int64_t id, const ScoreValues& values) {
  std::lock_guard lock(mutex_);
  Result result = Run(connection_, kUpdate,
                      {std::to_string(id), std::to_string(values.score), std::to_string(values.gold),
                       std::to_string(values.skin)},
                      "updating an entry");
  // The statement returns one row per entry matched, so an existing ID counts even if its values
  // stay the same.
  return PQntuples(result.get()) > 0;
}

std::vector<BoardRow> PostgresBoardStore::Ranked(std::size_t limit) {
  std::lock_guard lock(mutex_);
  // A limit of 0 means every row; PostgreSQL rejects a negative LIMIT, so the largest 64-bit value
  // stands for it.
  const std::int64_t rowLimit = limit == 0 ? std::numeric_limits<std::int64_t>::max() : static_cast<std::int64_t>(limit);
  Result result = Run(connection_, kRanked, {std::to_string(rowLimit)}, "reading the board");
  const int count = PQntuples(result.get());
  std::vector<BoardRow> rows(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    BoardRow& row = rows[static_cast<std::size_t>(i)];
    row.id = ToInt(PQgetvalue(result.get(), i, 0));
    row.name = PQgetvalue(result.get(), i, 1);
    row.score = ToInt(PQgetvalue(result.get(), i, 2));
    row.gold = ToInt(PQgetvalue(result.get(), i, 3));
    row.skin = ToInt(PQgetvalue(result.get(), i, 4));
  }
  return rows;
}

// Call at most once: assigning over a running thread ends the process. The callback runs first on
// the caller's thread, later on the listener's.
void PostgresBoardStore::WatchOtherWriters(std::function<void(bool heard)> changed) {
  changed(false);  // nothing is heard until the listener is connected
  listener_ = std::thread([this, changed = std::move(changed)] { Listen(changed); });
}

void PostgresBoardStore::Listen(std::function<void(bool heard)> changed) {
  constexpr int kPollMs = 100;
  while (!stopping_) {
    pg_conn* connection = PQconnectdb(conninfo_.c_str());
    Result listen(PQexec(connection, (std::string("LISTEN ") + kChannel).c_str()), &PQclear);
    if (PQstatus(connection) != CONNECTION_OK || PQresultStatus(listen.get()) != PGRES_COMMAND_OK) {
      PQfinish(connection);
      changed(false);
      // Ten waits of 100 ms put about a second between attempts, yet let a stop be noticed within
      // one wait.
      for (int i = 0; i < 10 && !stopping_; ++i) ::poll(nullptr, 0, kPollMs);
      continue;
    }
    // Whatever changed while nobody listened is unknown: count it as a change.
    changed(true);
    while (!stopping_) {
      pollfd socket{PQsocket(connection), POLLIN, 0};
      // The timeout brings the loop back to check stopping_ on a quiet channel; a failed poll,
      // such as an interrupted one, is simply retried.
      if (::poll(&socket, 1, kPollMs) < 0) continue;
      if (PQconsumeInput(connection) == 0) break;  // the connection is gone
      bool any = false;
      // Drains the queue, so three waiting notifications make one call. This process's own writes
      // arrive here too, since they are sent on the other connection.
      while (PGnotify* note = PQnotifies(connection)) {
        any = true;
        PQfreemem(note);
      }
      if (any) changed(true);
    }
    PQfinish(connection);
    if (!stopping_) changed(false);
  }
}

}  // namespace plumora::board_server
