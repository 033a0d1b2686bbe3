#pragma once
#include <optional>
#include <string>

#include "board_service.h"

namespace plumora::board_server {

/// What the command line asks for.
struct ServerOptions {
  std::string host = "127.0.0.1";
  int port = 8080;
  /// The SQLite file (the default backend).
  std::string dbFile = "board.db";
  /// libpq connection string; when set, PostgreSQL keeps the board instead of `dbFile`.
  std::string postgres;
  ServiceDef service;
};

/// The outcome of reading the command line: options to run with, or an exit code after
/// help or an error has been printed.
struct ParsedOptions {
  std::optional<ServerOptions> options;
  int exitCode = 0;
};

/// Reads the command line and the secret file it names.
ParsedOptions ParseServerOptions(int argc, char** argv);

}  // namespace plumora::board_server
