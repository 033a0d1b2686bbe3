/*
 * Runs an HTTP server on its own thread that answers GET and POST by script name and records what
 * it was sent. The server's handler and the test's calls meet in the answers, requests and events,
 * so mutex_ guards all three. The port is bound before the thread starts, so the base address is
 * valid once the constructor returns.
 */
#include "scripted_board.h"

#include <gtest/gtest.h>

namespace plumora::test {

namespace {
constexpr std::string_view kPrefix = "/leaderboards_database/";
}  // namespace

ScriptedBoard::ScriptedBoard() {
  const auto handle = [this](const httplib::Request& request, httplib::Response& response) {
    // The min keeps substr in range: a path shorter than the prefix gives an empty name instead of
    // throwing.
    const std::string script = request.path.substr(std::min(request.path.size(), kPrefix.size()));
    ScriptedAnswer answer{.status = 404, .body = "unknown"};
    {
      std::lock_guard lock(mutex_);
      ScriptedRequest made{.method = request.method, .script = script, .fields = {}};
      // Split by hand: the server's own parse sorts the fields by name.
      for (std::size_t at = 0; !request.body.empty() && at <= request.body.size();) {
        // Splitting comes before decoding, so an escaped %26 stays inside its field. A body "a=1&"
        // gives "a=1" and then an empty field.
        const std::size_t end = std::min(request.body.find('&', at), request.body.size());
        made.fields.push_back(httplib::detail::decode_url(request.body.substr(at, end - at), true));
        at = end + 1;
      }
      requests_.push_back(std::move(made));
      events_.push_back(request.method + " " + script);
      if (auto found = answers_.find(script); found != answers_.end()) answer = found->second;
    }
    // Slept without the lock, so other requests and the test's own calls go on during the delay.
    std::this_thread::sleep_for(answer.delay);
    response.status = answer.status;
    response.set_content(answer.body, "text/plain");
    std::lock_guard lock(mutex_);
    // Marked before the handler returns, so a client that has its answer finds the mark already
    // there.
    events_.push_back("answered " + script);
  };
  // One request a connection: a connection the game keeps open would hold the stop for
  // the keep-alive time.
  server_.set_keep_alive_max_count(1);
  server_.Get(".*", handle);
  server_.Post(".*", handle);
  port_ = server_.bind_to_any_port("127.0.0.1");
  EXPECT_GT(port_, 0) << "no loopback port for the scripted board";
  thread_ = std::thread([this] { server_.listen_after_bind(); });
}

ScriptedBoard::~ScriptedBoard() {
  server_.stop();
  thread_.join();
}

std::string ScriptedBoard::BaseUrl() const {
  return "http://127.0.0.1:" + std::to_string(port_) + std::string(kPrefix);
}

void ScriptedBoard::Answer(const std::string& script, ScriptedAnswer answer) {
  std::lock_guard lock(mutex_);
  answers_[script] = std::move(answer);
}

std::vector<std::string> ScriptedBoard::Events() const {
  std::lock_guard lock(mutex_);
  return events_;
}

std::vector<ScriptedRequest> ScriptedBoard::Requests() const {
  std::lock_guard lock(mutex_);
  return requests_;
}

}  // namespace plumora::test
