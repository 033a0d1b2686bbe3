#pragma once
#include <signal.h>
#include <sys/types.h>

#include <filesystem>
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

/// Runs `program` with `args` (no shell) in `workingDirectory` (the test's own when empty),
/// waits for it and collects its output.
ProcessResult RunProcess(const std::string& program, const std::vector<std::string>& args,
                         const std::filesystem::path& workingDirectory = {});

/// A child process running beside the test (a virtual display, a game in a window, a
/// server), reading nothing, with its output going to files that `Wait` reads. One still
/// running when the object goes is ended with SIGTERM.
class ChildProcess {
 public:
  /// Starts `program` with `args` (no shell) in `workingDirectory` (the test's own when
  /// empty).
  ChildProcess(const std::string& program, const std::vector<std::string>& args,
               const std::filesystem::path& workingDirectory = {});
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  /// True while it has not ended.
  bool Running();
  /// What it has written on stderr so far (all of it, once it has ended).
  std::string ErrorOutput() const;
  /// Waits for it to end and collects its output.
  ProcessResult Wait();
  /// Ends it with `signal` and waits.
  ProcessResult Stop(int signal = SIGTERM);

 private:
  std::unique_ptr<TempDir> capture_;
  pid_t pid_ = -1;
  int status_ = 0;
};

}  // namespace plumora::test
