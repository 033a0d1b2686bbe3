#include "board_server_process.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

#include <gtest/gtest.h>

namespace plumora::test {

BoardServerProcess::BoardServerProcess(const std::filesystem::path& workDir, std::vector<std::string> args) {
  const std::filesystem::path secretFile = workDir / "secret";
  std::ofstream(secretFile) << kTestSecret << "\n";
  logFile_ = workDir / ("server-" + std::to_string(::getpid()) + "-" +
                        std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()) + ".log");
  std::vector<std::string> all = {PLUMORA_SCOREBOARD_BINARY, "--listen", "127.0.0.1:0", "--secret-file",
                                  secretFile.string()};
  all.insert(all.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (std::string& a : all) argv.push_back(a.data());
  argv.push_back(nullptr);

  pid_ = ::fork();
  if (pid_ == 0) {
    const int err = ::open(logFile_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int null = ::open("/dev/null", O_RDWR);
    ::dup2(null, STDIN_FILENO);
    ::dup2(null, STDOUT_FILENO);
    ::dup2(err, STDERR_FILENO);
    ::execv(argv[0], argv.data());
    ::_exit(127);
  }
  constexpr std::string_view kListening = "listening on http://127.0.0.1:";
  for (int i = 0; i < 1000; ++i) {
    const std::string log = Log();
    if (const std::size_t at = log.find(kListening); at != std::string::npos && log.find('/', at + kListening.size()) != std::string::npos) {
      port_ = std::stoi(log.substr(at + kListening.size()));
      return;
    }
    int status = 0;
    if (::waitpid(pid_, &status, WNOHANG) == pid_) {
      pid_ = -1;
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  ADD_FAILURE() << "plumora-scoreboard did not start:\n" << Log();
}

BoardServerProcess::~BoardServerProcess() {
  if (pid_ > 0) Terminate();
}

std::string BoardServerProcess::Path(std::string_view script) {
  return "/leaderboards_database/" + std::string(script);
}

httplib::Client BoardServerProcess::Client() const {
  httplib::Client client("127.0.0.1", port_);
  client.set_connection_timeout(5);
  client.set_read_timeout(10);
  client.set_keep_alive(true);
  client.set_tcp_nodelay(true);
  return client;
}

int BoardServerProcess::Wait() {
  int status = 0;
  ::waitpid(pid_, &status, 0);
  pid_ = -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

int BoardServerProcess::Terminate() {
  if (pid_ <= 0) return -1;
  ::kill(pid_, SIGTERM);
  return Wait();
}

void BoardServerProcess::Kill() {
  if (pid_ <= 0) return;
  ::kill(pid_, SIGKILL);
  Wait();
}

std::string BoardServerProcess::Log() const {
  std::ifstream in(logFile_);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

Reply Post(httplib::Client& client, std::string_view script, const std::string& body) {
  auto result = client.Post(BoardServerProcess::Path(script), body, kFormType);
  if (!result) return {0, "transport: " + httplib::to_string(result.error())};
  return {result->status, result->body};
}

std::string Get(httplib::Client& client, std::string_view script) {
  auto result = client.Get(BoardServerProcess::Path(script));
  EXPECT_TRUE(result) << "GET " << script;
  if (!result) return "";
  EXPECT_EQ(result->status, 200) << result->body;
  return result->body;
}

std::string FormBody(const scoreboard::FormFields& fields) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string body;
  for (const auto& [name, value] : fields) {
    if (!body.empty()) body += '&';
    for (const std::string* part : {&name, &value}) {
      for (unsigned char c : *part) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
          body += static_cast<char>(c);
        } else {
          body += '%';
          body += kHex[c >> 4];
          body += kHex[c & 15];
        }
      }
      if (part == &name) body += '=';
    }
  }
  return body;
}

std::string UploadBody(std::string_view name, const scoreboard::ScoreValues& values) {
  return FormBody(scoreboard::UploadForm(name, values, kTestSecret));
}

std::string UpdateBody(std::int64_t id, const scoreboard::ScoreValues& values) {
  return FormBody(scoreboard::UpdateForm(id, values, kTestSecret));
}

}  // namespace plumora::test
