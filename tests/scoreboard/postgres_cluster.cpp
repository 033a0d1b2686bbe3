/*
 * Builds a private PostgreSQL cluster for a test by running the installed initdb and pg_ctl. The
 * constructor finds the binaries, prepares the data and socket directories, runs initdb and then
 * calls Start; a failed step leaves its reason in error_ and ends the sequence. running_ is set
 * only by a successful Start, so Stop and the destructor do nothing for a cluster that never came
 * up.
 */
#include "postgres_cluster.h"

#include <pwd.h>
#include <unistd.h>

#include <vector>

#include "support/run_process.h"

namespace plumora::test {

namespace {
constexpr const char* kPort = "5433";  // names the socket file only

bool AsRoot() { return ::geteuid() == 0; }
}  // namespace

std::filesystem::path PostgresCluster::FindBinaries() {
  std::filesystem::path best;
  std::error_code error;
  // With the error code, a missing directory gives an empty loop instead of an exception. Paths
  // compare as text, so 16 wins over 15.
  for (const auto& entry : std::filesystem::directory_iterator("/usr/lib/postgresql", error)) {
    if (std::filesystem::exists(entry.path() / "bin" / "initdb") && entry.path() > best) best = entry.path();
  }
  return best.empty() ? best : best / "bin";
}

int PostgresCluster::Run(const std::string& program, const std::vector<std::string>& args, std::string& output) const {
  const std::string path = (bin_ / program).string();
  ProcessResult result;
  if (AsRoot()) {
    // The "--" ends runuser's own options, so that "-D" and the like reach the program.
    std::vector<std::string> all = {"-u", "postgres", "--", path};
    all.insert(all.end(), args.begin(), args.end());
    result = RunProcess("/usr/sbin/runuser", all);
  } else {
    result = RunProcess(path, args);
  }
  output = result.out + result.err;
  return result.exitCode;
}

PostgresCluster::PostgresCluster(const std::filesystem::path& dir) : bin_(FindBinaries()) {
  if (bin_.empty()) {
    error_ = "PostgreSQL is not installed";
    return;
  }
  data_ = dir / "pgdata";
  socketDir_ = dir / "pgsocket";
  std::filesystem::create_directories(data_);
  std::filesystem::create_directories(socketDir_);
  if (AsRoot()) {
    const passwd* user = ::getpwnam("postgres");
    if (user == nullptr) {
      error_ = "no postgres user to run PostgreSQL as";
      return;
    }
    // The user must reach the directories inside the test's private temporary directory.
    std::filesystem::permissions(dir, std::filesystem::perms::owner_all | std::filesystem::perms::others_exec);
    // initdb and the server run as this user and must own what they write to.
    for (const auto& owned : {data_, socketDir_}) {
      if (::chown(owned.c_str(), user->pw_uid, user->pw_gid) != 0) error_ = "cannot hand " + owned.string() + " to postgres";
    }
    if (!error_.empty()) return;
  }
  std::string output;
  if (Run("initdb", {"-D", data_.string(), "--auth=trust", "-U", "postgres", "--no-sync"}, output) != 0) {
    error_ = "initdb failed: " + output;
    return;
  }
  Start();
}

bool PostgresCluster::Start() {
  // This is one argument, which pg_ctl hands on to the server. The empty listen_addresses turns
  // TCP off. Without fsync, data still outlives a killed server, as its writes stay in the
  // system's cache.
  const std::string options = "-k " + socketDir_.string() + " -p " + kPort + " -c listen_addresses= -c fsync=off";
  std::string output;
  if (Run("pg_ctl", {"-D", data_.string(), "-l", (socketDir_ / "postgres.log").string(), "-o", options, "-w", "start"},
          output) != 0) {
    error_ = "pg_ctl start failed: " + output;
    return false;
  }
  running_ = true;
  return true;
}

void PostgresCluster::Stop() {
  if (!running_) return;
  std::string output;
  // Immediate mode skips the shutdown checkpoint, so the next start recovers from the write-ahead
  // log.
  Run("pg_ctl", {"-D", data_.string(), "-m", "immediate", "-w", "stop"}, output);
  running_ = false;
}

PostgresCluster::~PostgresCluster() { Stop(); }

std::string PostgresCluster::Conninfo() const {
  return "host=" + socketDir_.string() + " port=" + kPort + " dbname=postgres user=postgres";
}

}  // namespace plumora::test
