#pragma once
#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

namespace plumora::test {

/// What a finished child process left behind.
struct ProcessResult {
  int exitCode = -1;
  std::string out;
  std::string err;
};

/// A child process that runs while the caller goes on; Wait collects it.
class ChildProcess {
 public:
  ChildProcess(const std::string& program, const std::vector<std::string>& args);
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  /// Waits for the child to end and collects its output.
  ProcessResult Wait();

 private:
  pid_t pid_ = -1;
  std::filesystem::path capture_;
};

/// Runs `program` with `args` (no shell), waits for it and collects its output.
ProcessResult RunProcess(const std::string& program, const std::vector<std::string>& args);

}  // namespace plumora::test
