#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace plumora::test {

/// A throw-away PostgreSQL cluster in `dir`, reached through a Unix socket there (no TCP
/// port). Runs as the `postgres` user when the tests run as root, as PostgreSQL requires.
class PostgresCluster {
 public:
  /// The directory of initdb and pg_ctl, or empty when PostgreSQL is not installed.
  static std::filesystem::path FindBinaries();

  /// Makes and starts the cluster; `Error()` says why when it could not.
  explicit PostgresCluster(const std::filesystem::path& dir);
  ~PostgresCluster();
  PostgresCluster(const PostgresCluster&) = delete;
  PostgresCluster& operator=(const PostgresCluster&) = delete;

  /// Stops the server at once (as a crash would); `Start` brings it back with its data.
  void Stop();
  /// Starts the server again; false (and `Error()`) when it does not come up.
  bool Start();

  /// Empty once the cluster runs.
  const std::string& Error() const { return error_; }
  /// A libpq connection string for the cluster's "postgres" database.
  std::string Conninfo() const;

 private:
  int Run(const std::string& program, const std::vector<std::string>& args, std::string& output) const;

  std::filesystem::path bin_;
  std::filesystem::path data_;
  std::filesystem::path socketDir_;
  std::string error_;
  bool running_ = false;
};

}  // namespace plumora::test
