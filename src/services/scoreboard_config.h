#pragma once
#include <filesystem>
#include <optional>
#include <string>

namespace plumora {

/// Where the online score board is and the secret its hashes share with the server.
struct ScoreboardConfig {
  /// The board's base address; the script names are appended to it. Ends in "/".
  std::string baseUrl;
  /// The shared secret. Used only inside hashes: never logged, shown or sent.
  std::string privateKey;
};

/// The configuration and, when the file could not be used, why (one line, without the secret).
struct ScoreboardConfigLoad {
  ScoreboardConfig config;
  std::optional<std::string> error;
};

/// The name of the configuration file in the data directory.
inline constexpr const char* kScoreboardConfigFile = "scoreboard.json";

/// The defaults chosen when the game was built.
ScoreboardConfig DefaultScoreboardConfig();

/// Reads `scoreboard.json` from `dataDirectory`: {"baseUrl": "...", "privateKey": "..."}; each
/// key given overrides its built-in default. A missing file is no error. A damaged one
/// (not JSON, a key that is not a text, an address that is not http(s) or does not end in
/// "/", an empty secret) is not used at all: the defaults stand and `error` says why.
ScoreboardConfigLoad LoadScoreboardConfig(const std::filesystem::path& dataDirectory);

}  // namespace plumora
