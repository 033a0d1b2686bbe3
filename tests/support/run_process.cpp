/*
 * Starts a program with fork and execv and collects its exit code and output. Both output streams
 * go to files in a temporary directory, so a child that writes a lot does not block on a full
 * pipe. A positive pid_ means the child has not been reaped; Running and Wait set it to 0 once it
 * has, and the status is kept for a later Wait.
 */
#include "support/run_process.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/file_bytes.h"
#include "support/temp_dir.h"

namespace plumora::test {

ProcessResult RunProcess(const std::string& program, const std::vector<std::string>& args,
                         const std::filesystem::path& workingDirectory) {
  return ChildProcess(program, args, workingDirectory).Wait();
}

ChildProcess::ChildProcess(const std::string& program, const std::vector<std::string>& args,
                           const std::filesystem::path& workingDirectory)
    : capture_(std::make_unique<TempDir>()) {
  const std::string outPath = (*capture_ / "out").string();
  const std::string errPath = (*capture_ / "err").string();
  // The pointers borrow from `program` and `args`, and execv needs the null at the end.
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(program.c_str()));
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);

  pid_ = ::fork();
  if (pid_ < 0) status_ = 127 << 8;  // as if the program could not be started
  if (pid_ == 0) {
    const int in = ::open("/dev/null", O_RDONLY);
    const int out = ::open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int err = ::open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ::dup2(in, STDIN_FILENO);
    ::dup2(out, STDOUT_FILENO);
    ::dup2(err, STDERR_FILENO);
    if (!workingDirectory.empty() && ::chdir(workingDirectory.c_str()) != 0) ::_exit(127);
    ::execv(program.c_str(), argv.data());
    ::_exit(127);
  }
}

ChildProcess::~ChildProcess() {
  if (pid_ > 0) Stop();
}

bool ChildProcess::Running() {
  if (pid_ <= 0) return false;
  // WNOHANG makes waitpid return 0 while the child runs and its pid once it has ended.
  if (::waitpid(pid_, &status_, WNOHANG) != pid_) return true;
  pid_ = 0;  // ended; its status is kept for Wait
  return false;
}

std::string ChildProcess::ErrorOutput() const { return ReadBytes(*capture_ / "err"); }

ProcessResult ChildProcess::Wait() {
  if (pid_ > 0) ::waitpid(pid_, &status_, 0);
  pid_ = 0;
  ProcessResult result;
  // A child ended by a signal gives 128 plus the signal's number, so SIGTERM (15) gives 143.
  result.exitCode = WIFEXITED(status_) ? WEXITSTATUS(status_) : 128 + WTERMSIG(status_);
  result.out = ReadBytes(*capture_ / "out");
  result.err = ErrorOutput();
  return result;
}

ProcessResult ChildProcess::Stop(int signal) {
  // A reaped child's pid may belong to another process, so it gets no signal.
  if (pid_ > 0) ::kill(pid_, signal);
  return Wait();
}

}  // namespace plumora::test
