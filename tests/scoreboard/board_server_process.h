#pragma once
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <httplib.h>

#include "scoreboard/protocol.h"
#include "support/run_process.h"

namespace plumora::test {

/// The development secret the server processes of these tests share with their clients.
inline constexpr std::string_view kTestSecret = "plumora-dev-14";

/// A real plumora-scoreboard process on a free loopback port, its secret file in `workDir`.
/// Stopped with SIGTERM when the object goes away.
class BoardServerProcess {
 public:
  /// Starts the server with `args` (besides --listen and --secret-file) and waits until it
  /// listens; fails the test when it does not.
  BoardServerProcess(const std::filesystem::path& workDir, std::vector<std::string> args);
  ~BoardServerProcess();
  BoardServerProcess(const BoardServerProcess&) = delete;
  BoardServerProcess& operator=(const BoardServerProcess&) = delete;

  int Port() const { return port_; }
  /// The path of `script` below the default prefix.
  static std::string Path(std::string_view script);
  /// A client for this server (keep-alive, short timeouts).
  httplib::Client Client() const;

  /// SIGTERM, then waits; returns the exit code (128 + signal when killed; how it ended when
  /// it had already).
  int Terminate();
  /// SIGKILL, then waits.
  void Kill();
  /// What the server wrote on stderr so far.
  std::string Log() const { return process_.ErrorOutput(); }

 private:
  ChildProcess process_;
  int port_ = 0;
};

/// The content type of the game's forms.
inline constexpr const char* kFormType = "application/x-www-form-urlencoded";

/// A server's answer; status 0 and the reason in `body` when none came.
struct Reply {
  int status = 0;
  std::string body;
};

/// POSTs the form `body` to `script`.
Reply Post(httplib::Client& client, std::string_view script, const std::string& body);
/// GETs `script`, expecting it to succeed; the answer's text.
std::string Get(httplib::Client& client, std::string_view script);

/// A URL-encoded form body of `fields`, in their order.
std::string FormBody(const scoreboard::FormFields& fields);

/// An upload's form with a correct hash.
std::string UploadBody(std::string_view name, const scoreboard::ScoreValues& values);
/// An update's form with a correct hash.
std::string UpdateBody(std::int64_t id, const scoreboard::ScoreValues& values);

}  // namespace plumora::test
