#pragma once
#include <string>
#include <vector>

namespace plumora::test {

/// What a finished child process left behind.
struct ProcessResult {
  int exitCode = -1;
  std::string out;
  std::string err;
};

/// Runs `program` with `args` (no shell), waits for it and collects its output.
ProcessResult RunProcess(const std::string& program, const std::vector<std::string>& args);

}  // namespace plumora::test
