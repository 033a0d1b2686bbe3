/*
 * Turns the JSON list of leaderboards and achievements into settings, or into one line saying why
 * it was refused. The text is parsed, then checked entry by entry, and the first broken rule ends
 * the reading, so no half-filled settings come out. The checking helpers give back nothing for
 * good input and the complaint otherwise, which the caller passes straight up. Only the loader
 * logs; it swaps a complaint for empty settings.
 */
#include "platform/native/services_settings.h"

#include <algorithm>
#include <climits>
#include <initializer_list>
#include <optional>
#include <set>

#include <nlohmann/json.hpp>

#include "platform/core/assets.h"
#include "platform/log/log.h"

namespace plumora {

namespace {

using Json = nlohmann::json;

// A misspelt key would otherwise be skipped without a word.
std::optional<std::string> OnlyKeys(const Json& object, std::initializer_list<std::string_view> keys,
                                     const std::string& what) {
  if (!object.is_object()) return what + " is not an object";
  for (const auto& [key, value] : object.items()) {
    if (std::find(keys.begin(), keys.end(), key) == keys.end()) return what + " has the unknown key \"" + key + "\"";
  }
  return std::nullopt;
}

// An ID that is text, not empty and not seen before.
std::optional<std::string> BadId(const Json& id, std::set<std::string>& seen, const std::string& what) {
  if (!id.is_string() || id.get<std::string>().empty()) return what + " has no ID";
  if (!seen.insert(id.get<std::string>()).second) return what + " repeats the ID \"" + id.get<std::string>() + "\"";
  return std::nullopt;
}

std::variant<NativeServicesSettings, std::string> Read(const Json& root) {
  if (auto bad = OnlyKeys(root, {"leaderboards", "achievements"}, "the file")) return *bad;
  // A missing list counts as an empty one. The key is looked for first because a const object may
  // not be indexed by a key it lacks.
  const Json& boards = root.contains("leaderboards") ? root["leaderboards"] : Json::array();
  const Json& achievements = root.contains("achievements") ? root["achievements"] : Json::array();
  if (!boards.is_array()) return std::string("\"leaderboards\" is not a list");
  if (!achievements.is_array()) return std::string("\"achievements\" is not a list");
  NativeServicesSettings settings;
  std::set<std::string> seen;
  for (std::size_t i = 0; i < boards.size(); ++i) {
    // Entries count from 0: ["A", "A"] is refused because leaderboard 1 repeats the ID "A".
    if (auto bad = BadId(boards[i], seen, Log::Format("leaderboard {0}", i))) return *bad;
    settings.leaderboards.push_back(boards[i].get<std::string>());
  }
  // IDs need be unique only within their own list: a leaderboard and an achievement may share one.
  seen.clear();
  for (std::size_t i = 0; i < achievements.size(); ++i) {
    const std::string what = Log::Format("achievement {0}", i);
    const Json& entry = achievements[i];
    if (auto bad = OnlyKeys(entry, {"id", "steps"}, what)) return *bad;
    if (auto bad = BadId(entry.contains("id") ? entry["id"] : Json(), seen, what)) return *bad;
    const Json& steps = entry.contains("steps") ? entry["steps"] : Json();
    // The type is tested first, as get throws on text or null, and a missing "steps" arrives here
    // as null. 100 passes; 100.0 is a float to the parser and fails, as does 0.
    if (!steps.is_number_integer() || steps.get<std::int64_t>() < 1 || steps.get<std::int64_t>() > INT_MAX) {
      return what + " needs \"steps\", a whole number from 1 to " + std::to_string(INT_MAX);
    }
    settings.achievements.push_back({entry["id"].get<std::string>(), steps.get<int>()});
  }
  return settings;
}

}  // namespace

std::variant<NativeServicesSettings, std::string> ReadNativeServicesSettings(std::string_view json) {
  // The false turns off exceptions: broken text comes back as a discarded value.
  const Json root = Json::parse(json, nullptr, false);
  if (root.is_discarded()) return std::string("it is not JSON");
  return Read(root);
}

NativeServicesSettings LoadNativeServicesSettings(std::string_view file) {
  const std::optional<std::string> text = Assets::Read(file);
  std::variant<NativeServicesSettings, std::string> read =
      text ? ReadNativeServicesSettings(*text) : std::string("it cannot be read");
  if (auto* settings = std::get_if<NativeServicesSettings>(&read)) return std::move(*settings);
  Log::Error(Log::Format("native: the game services' settings {0} are unusable ({1}); no leaderboards or achievements "
                         "are configured",
                         Assets::Where(file), std::get<std::string>(read)));
  return {};
}

}  // namespace plumora
