// plumora-scoreboard: the online score board's server. Signals are taken by one thread with
// sigwait, which stops the service; the workers finish the requests they hold, and the store
// closes only after them, so every entry whose ID went out is in the database.
#include <pthread.h>
#include <signal.h>

#include <atomic>
#include <cstdio>
#include <memory>
#include <thread>

#include "board_service.h"
#include "postgres_board_store.h"
#include "server_options.h"
#include "sqlite_board_store.h"

using namespace plumora::board_server;

int main(int argc, char** argv) {
  ParsedOptions parsed = ParseServerOptions(argc, argv);
  if (!parsed.options) return parsed.exitCode;
  const ServerOptions& options = *parsed.options;

  // Blocked before any thread starts, so every thread inherits the mask and only the
  // waiting thread below ever takes these signals.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGTERM);
  sigaddset(&stopSignals, SIGINT);
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
  signal(SIGPIPE, SIG_IGN);

  std::unique_ptr<BoardStore> store;
  try {
    if (options.postgres.empty()) {
      store = std::make_unique<SqliteBoardStore>(options.dbFile);
    } else {
      store = std::make_unique<PostgresBoardStore>(options.postgres);
    }
  } catch (const StoreError& e) {
    std::fprintf(stderr, "plumora-scoreboard: %s\n", e.what());
    return 1;
  }

  BoardService service(*store, options.service);
  const int port = service.Bind(options.host, options.port);
  if (port < 0) {
    std::fprintf(stderr, "plumora-scoreboard: cannot listen on %s:%d\n", options.host.c_str(), options.port);
    return 1;
  }
  std::fprintf(stderr, "plumora-scoreboard: listening on http://%s:%d%s (%s)\n", options.host.c_str(), port,
               options.service.prefix.c_str(), options.postgres.empty() ? options.dbFile.c_str() : "PostgreSQL");

  std::atomic<bool> ended{false};
  std::thread stopper([&] {
    int signal = 0;
    sigwait(&stopSignals, &signal);
    if (!ended) std::fprintf(stderr, "plumora-scoreboard: stopping on %s\n", signal == SIGINT ? "SIGINT" : "SIGTERM");
    service.Stop();
  });
  service.Serve();
  // Serve can also end by itself (the socket failed): wake the waiting thread.
  ended = true;
  pthread_kill(stopper.native_handle(), SIGTERM);
  stopper.join();
  store.reset();
  std::fprintf(stderr, "plumora-scoreboard: stopped\n");
  return 0;
}
