/*
 * Turns the command line into the options the server runs with, or into an exit code once help or
 * an error has been printed. CLI11 fills most fields directly, while the listen address and secret
 * file go through helpers that return an error text, empty on success. The checks run in a chain
 * after parsing, so only the first problem is printed.
 */
#include "server_options.h"

#include <CLI/CLI.hpp>

#include <charconv>
#include <fstream>
#include <sstream>

namespace plumora::board_server {

namespace {
// "HOST:PORT" (the host may be an IPv6 address in brackets); an error text when malformed.
std::string SplitListen(const std::string& text, ServerOptions& options) {
  // The last colon splits, so "[::1]:8080" gives host "[::1]", stripped to "::1" below, and port
  // 8080.
  const std::size_t colon = text.rfind(':');
  if (colon == std::string::npos || colon == 0) return "--listen takes HOST:PORT, for example 127.0.0.1:8080";
  std::string host = text.substr(0, colon);
  if (host.size() > 2 && host.front() == '[' && host.back() == ']') host = host.substr(1, host.size() - 2);
  const std::string portText = text.substr(colon + 1);
  int port = -1;
  const auto [end, error] = std::from_chars(portText.data(), portText.data() + portText.size(), port);
  // Requiring the parse to reach the end refuses "80x"; an empty port or one too big for an int
  // comes back as an error.
  if (error != std::errc() || end != portText.data() + portText.size() || port < 0 || port > 65535) {
    return "--listen: the port must be a number from 0 to 65535";
  }
  options.host = host;
  options.port = port;
  return "";
}

// The secret is the file's text without the line break an editor leaves at its end.
std::string ReadSecret(const std::string& file, std::string& secret) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return "--secret-file: cannot read " + file;
  std::stringstream text;
  text << in.rdbuf();
  secret = text.str();
  while (!secret.empty() && (secret.back() == '\n' || secret.back() == '\r')) secret.pop_back();
  // Checked after trimming, so a file holding only line breaks is refused too.
  if (secret.empty()) return "--secret-file: " + file + " is empty";
  return "";
}
}  // namespace

ParsedOptions ParseServerOptions(int argc, char** argv) {
  ServerOptions options;
  // This default decides the address when the flag is absent, because SplitListen overwrites the
  // host and port set in ServerOptions.
  std::string listen = "127.0.0.1:8080";
  std::string secretFile;
  CLI::App app{
      "plumora-scoreboard: the online score board of Plumora. Serves upload_score_n.php, update_score.php,\n"
      "download_scores.php and download_scores_top10.php below PREFIX; logs one line per request on stderr.\n"
      "Stops cleanly on SIGTERM or SIGINT."};
  app.add_option("--listen", listen, "HOST:PORT to listen on (port 0: any free port)")->capture_default_str();
  // Kept so that --postgres can exclude it; only a --db actually given conflicts, not its default.
  auto* db = app.add_option("--db", options.dbFile, "SQLite file of the board (made if missing)")
                 ->capture_default_str();
  app.add_option("--postgres", options.postgres,
                 "libpq connection string: keep the board in PostgreSQL, shared by every server given it")
      ->excludes(db);
  app.add_option("--secret-file", secretFile, "file holding the secret the game's hashes use")->required();
  app.add_option("--prefix", options.service.prefix, "path the scripts sit under")->capture_default_str();
  app.add_option("--rate", options.service.ratePerSecond,
                 "requests a second one address may make, and its burst (0: no limit)")
      ->capture_default_str()
      ->check(CLI::Range(0.0, 1e9));
  app.add_option("--threads", options.service.threads, "worker threads (one per open connection)")
      ->capture_default_str()
      ->check(CLI::Range(1, 4096));
  app.add_option("--cors-origin", options.service.corsOrigin,
                 "allow a browser page from ORIGIN (Access-Control-Allow-Origin)");
  // A request for help also arrives as a ParseError, with exit code 0; CLI11's various error codes
  // all become 2.
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    // CLI11 prints the help or the mistake; a mistake is a usage error, exit 2.
    return {std::nullopt, app.exit(e) == 0 ? 0 : 2};
  }
  std::string problem = SplitListen(listen, options);
  const std::string& prefix = options.service.prefix;
  // "/" alone passes as both first and last character, "/board/" passes, and "/board" is refused.
  if (problem.empty() && (prefix.empty() || prefix.front() != '/' || prefix.back() != '/')) {
    problem = "--prefix must start and end with \"/\"";
  }
  if (problem.empty()) problem = ReadSecret(secretFile, options.service.secret);
  if (!problem.empty()) {
    std::fprintf(stderr, "plumora-scoreboard: %s\n", problem.c_str());
    return {std::nullopt, 2};
  }
  // The prefix reference above points into options, so it must not be read after this move.
  return {std::move(options), 0};
}

}  // namespace plumora::board_server
