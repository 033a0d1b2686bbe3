#pragma once
#include <sys/types.h>

#include <memory>
#include <string>
#include <vector>

namespace plumora::test {

class TempDir;

/// What a finished child process left behind.
struct ProcessResult {
  int exitCode = -1;
  std::string out;
  std::string err;
};

/// Runs `program` with `args` (no shell), waits for it and collects its output.
ProcessResult RunProcess(const std::string& program, const std::vector<std::string>& args);

/// A child process running beside the test (a virtual display, a game in a window), with
/// its output going to files that `Wait` reads. One still running when the object goes is
/// ended with SIGTERM.
class ChildProcess {
 public:
  /// Starts `program` with `args` (no shell).
  ChildProcess(const std::string& program, const std::vector<std::string>& args);
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  /// True while it has not ended.
  bool Running();
  /// Waits for it to end and collects its output.
  ProcessResult Wait();
  /// Ends it with SIGTERM and waits.
  ProcessResult Stop();
  /// Ends it with SIGKILL, which it cannot see coming (as a phone's system ends a game in
  /// the background), and waits.
  ProcessResult Kill();

 private:
  std::unique_ptr<TempDir> capture_;
  pid_t pid_ = -1;
  int status_ = 0;
};

}  // namespace plumora::test
