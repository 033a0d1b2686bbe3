#pragma once
#include <filesystem>
#include <optional>
#include <string>

namespace plumora {

/// The game's identifiers with the ad service, one per store.
struct AdsConfig {
  std::string androidGameId;
  std::string iosGameId;
};

/// The identifiers and, when the file could not be used, why (one line).
struct AdsConfigLoad {
  AdsConfig config;
  std::optional<std::string> error;
};

/// The name of the configuration file in the data directory.
inline constexpr const char* kAdsConfigFile = "ads.json";

/// The identifiers chosen when the game was built (development ones unless a release sets
/// its own).
AdsConfig DefaultAdsConfig();

/// Reads `ads.json` from `dataDirectory`: {"androidGameId": "...", "iosGameId": "..."}; each
/// key given overrides its built-in default, and PLUMORA_ANDROID_GAME_ID and
/// PLUMORA_IOS_GAME_ID in the environment override the file. A missing file is no error. A
/// damaged one (not a JSON object, a key that is not a text or is empty) is not used at all,
/// nor is an empty variable; `error` says why.
AdsConfigLoad LoadAdsConfig(const std::filesystem::path& dataDirectory);

}  // namespace plumora
