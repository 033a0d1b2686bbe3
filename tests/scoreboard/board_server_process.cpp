/*
 * Starts the score board server as a child process and gives the tests a small HTTP client side
 * for it. The constructor writes the secret file, launches the server and polls its log until the
 * port it chose appears there; Client then connects to that port. Post and Get send to a script
 * below the default prefix, and the body builders sign and encode the forms that Post carries.
 */
#include "board_server_process.h"

#include <signal.h>

#include <chrono>
#include <fstream>
#include <thread>

#include <gtest/gtest.h>

namespace plumora::test {

namespace {
// The server's command line: a free loopback port and the secret from a file in `workDir`.
std::vector<std::string> ServerArgs(const std::filesystem::path& workDir, std::vector<std::string> args) {
  const std::filesystem::path secretFile = workDir / "secret";
  std::ofstream(secretFile) << kTestSecret << "\n";
  // Port 0 lets the system pick a free port, so the real number is known only once the server has
  // logged it.
  std::vector<std::string> all = {"--listen", "127.0.0.1:0", "--secret-file", secretFile.string()};
  all.insert(all.end(), args.begin(), args.end());
  return all;
}
}  // namespace

BoardServerProcess::BoardServerProcess(const std::filesystem::path& workDir, std::vector<std::string> args)
    : process_(PLUMORA_SCOREBOARD_BINARY, ServerArgs(workDir, std::move(args))) {
  constexpr std::string_view kListening = "listening on http://127.0.0.1:";
  // At most 1000 waits of 10 ms, about ten seconds; a server that exits early ends the loop at
  // once.
  for (int i = 0; i < 1000 && process_.Running(); ++i) {
    const std::string log = Log();
    // The log may be read while a line is half written. Waiting for the slash after the port keeps
    // 54321 from being taken as 54.
    if (const std::size_t at = log.find(kListening); at != std::string::npos && log.find('/', at + kListening.size()) != std::string::npos) {
      port_ = std::stoi(log.substr(at + kListening.size()));
      return;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  ADD_FAILURE() << "plumora-scoreboard did not start:\n" << Log();
}

BoardServerProcess::~BoardServerProcess() = default;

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

int BoardServerProcess::Terminate() { return process_.Stop().exitCode; }

void BoardServerProcess::Kill() { process_.Stop(SIGKILL); }

Reply Post(httplib::Client& client, std::string_view script, const std::string& body) {
  auto result = client.Post(BoardServerProcess::Path(script), body, kFormType);
  // A failed connection or a timeout becomes status 0, so callers can compare replies without
  // testing for a missing result.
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
      // The byte must be unsigned, or one above 127 could be negative and index outside kHex. For
      // 0xC3 the two halves are 12 and 3, which gives %C3.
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
