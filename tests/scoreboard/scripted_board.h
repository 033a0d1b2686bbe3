#pragma once
// A score board the test scripts: a real HTTP server on a free loopback port that answers each
// of the four scripts with what the test says, and writes down every request it was sent.
#include <chrono>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <httplib.h>

namespace plumora::test {

/// What one script answers.
struct ScriptedAnswer {
  int status = 200;
  std::string body;
  /// Held this long before answering.
  std::chrono::milliseconds delay{0};
};

/// One request as the board got it.
struct ScriptedRequest {
  std::string method;
  /// The script's name ("upload_score_n.php").
  std::string script;
  /// The form's fields in the order sent (POST), each "name=value" decoded.
  std::vector<std::string> fields;
};

class ScriptedBoard {
 public:
  ScriptedBoard();
  ~ScriptedBoard();
  ScriptedBoard(const ScriptedBoard&) = delete;
  ScriptedBoard& operator=(const ScriptedBoard&) = delete;

  /// The base address the game is given.
  std::string BaseUrl() const;
  /// From now on `script` answers `answer` (an unscripted one answers 404 "unknown").
  void Answer(const std::string& script, ScriptedAnswer answer);
  /// The requests so far, in the order they came, with a mark "answered SCRIPT" where an
  /// answer went out.
  std::vector<std::string> Events() const;
  /// The requests so far.
  std::vector<ScriptedRequest> Requests() const;

 private:
  httplib::Server server_;
  int port_ = 0;
  std::thread thread_;
  mutable std::mutex mutex_;
  std::map<std::string, ScriptedAnswer> answers_;
  std::vector<std::string> events_;
  std::vector<ScriptedRequest> requests_;
};

}  // namespace plumora::test
