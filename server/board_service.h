#pragma once
#include <memory>
#include <string>

#include "board_requests.h"
#include "board_store.h"
#include "list_cache.h"
#include "rate_limiter.h"

namespace httplib {
class Server;
}

namespace plumora::board_server {

/// How the service answers.
struct ServiceDef {
  /// The path the four scripts sit under; starts and ends with "/".
  std::string prefix = "/leaderboards_database/";
  /// The secret the clients' hashes are made with.
  std::string secret;
  /// Requests a second one address may make (and its burst); 0: no limit.
  double ratePerSecond = 10;
  /// Largest request body taken.
  std::size_t maxBodyBytes = 4096;
  /// Worker threads; each serves one connection at a time (keep-alive included).
  int threads = 64;
  /// Sent as Access-Control-Allow-Origin when set, for a browser build of the game.
  std::string corsOrigin;
  ValueLimits limits;
};

/// The score board over HTTP: the four scripts, their checks, the cached lists and an access
/// log line per request on stderr (address, method, path, status, answer size: never a
/// form's fields, so never a hash).
class BoardService {
 public:
  /// Warning: close `store` (which stops its change listener) before the service goes.
  BoardService(BoardStore& store, ServiceDef def);
  ~BoardService();
  BoardService(const BoardService&) = delete;
  BoardService& operator=(const BoardService&) = delete;

  /// Binds to `host`:`port` (0 picks a free port); returns the port, or -1 when it cannot.
  int Bind(const std::string& host, int port);
  /// Serves until `Stop`; requests being answered then are finished first.
  void Serve();
  /// Safe from any thread.
  void Stop();

 private:
  void Route();

  BoardStore& store_;
  ServiceDef def_;
  ListCache cache_;
  RateLimiter limiter_;
  std::unique_ptr<httplib::Server> http_;
};

}  // namespace plumora::board_server
