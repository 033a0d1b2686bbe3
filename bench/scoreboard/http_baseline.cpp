// The yardstick of the score board's load benchmark: the least a cpp-httplib server can do,
// a fixed ten-entry list for every GET, set up like plumora-scoreboard (TCP_NODELAY, the same
// worker count, no small cap on requests per connection).
#include <httplib.h>

#include <cstdio>
#include <string>

int main(int argc, char** argv) {
  const int port = argc > 1 ? std::stoi(argv[1]) : 0;
  const int threads = argc > 2 ? std::stoi(argv[2]) : 64;
  std::string list;
  for (int i = 1; i <= 10; ++i) {
    list += std::to_string(i) + "|player" + std::to_string(i) + "|" + std::to_string(100000 - i) + "|1500|3+";
  }
  httplib::Server server;
  server.new_task_queue = [threads] { return new httplib::ThreadPool(static_cast<std::size_t>(threads)); };
  server.set_tcp_nodelay(true);
  server.set_keep_alive_max_count(1000000);
  server.Get(".*", [&list](const httplib::Request&, httplib::Response& res) { res.set_content(list, "text/plain"); });
  const int bound = port == 0 ? server.bind_to_any_port("127.0.0.1") : (server.bind_to_port("127.0.0.1", port) ? port : -1);
  if (bound < 0) return 1;
  std::fprintf(stderr, "listening on http://127.0.0.1:%d/\n", bound);
  server.listen_after_bind();
}
