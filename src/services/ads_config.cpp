#include "services/ads_config.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>
#include <system_error>
#include <utility>

namespace plumora {

namespace {
// Why `file` cannot be used, or nothing; fills `config` only from a file that is sound.
std::optional<std::string> ReadInto(const std::filesystem::path& file, AdsConfig& config) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return "cannot be read";
  std::stringstream text;
  text << in.rdbuf();
  const nlohmann::json json = nlohmann::json::parse(text.str(), nullptr, false);
  if (json.is_discarded()) return "is not valid JSON";
  if (!json.is_object()) return "must hold a JSON object";
  AdsConfig read = config;
  for (auto [key, field] : {std::pair{"androidGameId", &read.androidGameId}, std::pair{"iosGameId", &read.iosGameId}}) {
    const auto found = json.find(key);
    if (found == json.end()) continue;
    if (!found->is_string() || found->get<std::string>().empty()) return std::string("\"") + key + "\" must be a text that is not empty";
    *field = found->get<std::string>();
  }
  config = std::move(read);
  return std::nullopt;
}
}  // namespace

AdsConfig DefaultAdsConfig() { return {PLUMORA_ANDROID_GAME_ID, PLUMORA_IOS_GAME_ID}; }

AdsConfigLoad LoadAdsConfig(const std::filesystem::path& dataDirectory) {
  AdsConfigLoad load{DefaultAdsConfig(), std::nullopt};
  const std::filesystem::path file = dataDirectory / kAdsConfigFile;
  std::error_code error;
  if (!std::filesystem::exists(file, error)) return load;
  if (auto why = ReadInto(file, load.config)) {
    load.error = "ads: " + file.string() + " " + *why + "; using the built-in game IDs";
  }
  return load;
}

}  // namespace plumora
