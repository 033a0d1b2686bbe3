/*
 * Picks the ad service's game IDs from three layers, each laid over the one before: built-in
 * defaults, the JSON file, then the environment. One table ties each ID's JSON key, variable and
 * member together and both passes loop over it, so a new ID needs a row there besides its member
 * and default. Problems are gathered as text while loading goes on, so a config comes back along
 * with them.
 */
#include "services/ads_config.h"

#include <cstdlib>
#include <system_error>
#include <utility>

#include "common/config_file.h"

namespace plumora {

namespace {

struct Field {
  const char* key;
  const char* environment;
  std::string AdsConfig::*value;
};

constexpr Field kFields[] = {
    {"androidGameId", "PLUMORA_ANDROID_GAME_ID", &AdsConfig::androidGameId},
    {"iosGameId", "PLUMORA_IOS_GAME_ID", &AdsConfig::iosGameId},
};

std::string Refused(const char* name) { return std::string("\"") + name + "\" must be a text that is not empty"; }

// Why `file` cannot be used, or nothing; fills `config` only from a file that is sound.
std::optional<std::string> ReadInto(const std::filesystem::path& file, AdsConfig& config) {
  auto object = ReadConfigObject(file);
  if (auto* why = std::get_if<std::string>(&object)) return *why;
  const nlohmann::json& json = std::get<nlohmann::json>(object);
  // Changes go to a copy. If androidGameId is sound but iosGameId is empty, the function returns
  // before the copy is moved back, and neither key takes effect.
  AdsConfig read = config;
  for (const Field& field : kFields) {
    const auto found = json.find(field.key);
    if (found == json.end()) continue;
    if (!found->is_string() || found->get<std::string>().empty()) return Refused(field.key);
    read.*(field.value) = found->get<std::string>();
  }
  config = std::move(read);
  return std::nullopt;
}

}  // namespace

AdsConfig DefaultAdsConfig() { return {PLUMORA_ANDROID_GAME_ID, PLUMORA_IOS_GAME_ID}; }

AdsConfigLoad LoadAdsConfig(const std::filesystem::path& dataDirectory) {
  AdsConfigLoad load{DefaultAdsConfig(), std::nullopt};
  std::string problems;
  const std::filesystem::path file = dataDirectory / kAdsConfigFile;
  std::error_code error;
  // With an error_code, a failed lookup does not throw; the file is then passed over like a
  // missing one.
  if (std::filesystem::exists(file, error)) {
    if (auto why = ReadInto(file, load.config)) problems = "ads: " + file.string() + " " + *why + "; using the built-in game IDs";
  }
  for (const Field& field : kFields) {
    const char* given = std::getenv(field.environment);
    if (given == nullptr) continue;
    // A variable that is set but empty leaves the ID of the earlier layers in place.
    if (*given == '\0') {
      problems += std::string(problems.empty() ? "" : "; ") + "ads: " + Refused(field.environment);
      continue;
    }
    load.config.*(field.value) = given;
  }
  if (!problems.empty()) load.error = problems;
  return load;
}

}  // namespace plumora
