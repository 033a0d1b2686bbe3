#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/module.h"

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

/// Why `url` cannot be the board's base address (it must be http:// or https:// and end in
/// "/", as the script names are appended to it), or nothing.
std::optional<std::string> CheckBaseUrl(std::string_view url);

/// The defaults chosen when the game was built.
ScoreboardConfig DefaultScoreboardConfig();

/// Reads `scoreboard.json` from `dataDirectory`: {"baseUrl": "...", "privateKey": "..."}; each
/// key given overrides its built-in default. A missing file is no error. A damaged one
/// (not JSON, a key that is not a text, an address that is not http(s) or does not end in
/// "/", an empty secret) is not used at all: the defaults stand and `error` says why.
ScoreboardConfigLoad LoadScoreboardConfig(const std::filesystem::path& dataDirectory);

/// The board's address named on the command line (`--scoreboard URL`): for this run it stands
/// over the one of the configuration file. The secret still comes from the file.
class ScoreboardAddress : public EngineModule {
 public:
  explicit ScoreboardAddress(std::string baseUrl) : baseUrl_(std::move(baseUrl)) {}
  const std::string& BaseUrl() const { return baseUrl_; }

 private:
  std::string baseUrl_;
};

/// The board a score-board screen talks to now: `scoreboard.json` of `dataDirectory` over the
/// built-in defaults, and the run's `ScoreboardAddress` (when there is one) over both.
ScoreboardConfigLoad LoadScoreboardConfig(const std::filesystem::path& dataDirectory, const ScoreboardAddress* runAddress);

}  // namespace plumora
