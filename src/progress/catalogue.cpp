/*
 * Turns the JSON design lists into vectors of records, all or nothing. The three public loaders
 * differ only in the list's key and the function that reads one entry; a shared template fetches
 * the text, parses it, checks the root and converts entry by entry. Trouble at any of these steps
 * is thrown as an exception, and the template's single catch turns it into one error line and an
 * empty vector.
 */
#include "progress/catalogue.h"

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "platform/core/assets.h"
#include "platform/log/log.h"

namespace plumora {
namespace {

using Json = nlohmann::json;

/// A catalogue entry that is not what the game expects.
struct BadEntry : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// A misspelt key would otherwise fall back to its default without a word.
void OnlyKeys(const Json& entry, std::initializer_list<std::string_view> keys) {
  // Tested first because items() also walks a JSON array, with the index as key, so a list would
  // be reported as having an unknown key "0".
  if (!entry.is_object()) throw BadEntry("an entry is not an object");
  for (const auto& [key, value] : entry.items()) {
    if (std::find(keys.begin(), keys.end(), key) == keys.end()) throw BadEntry("unknown key \"" + key + "\"");
  }
}

Skin ReadSkin(const Json& entry) {
  OnlyKeys(entry, {"cost", "unlocked", "complete", "dead_complete", "wings"});
  // at() throws for a missing key, so only "wings" may be left out. ID keeps its 0 here;
  // MainGameManager::OnCreate numbers the records.
  Skin skin{.cost = entry.at("cost").get<int>(),
            .unlocked = entry.at("unlocked").get<bool>(),
            .complete = entry.at("complete").get<std::string>(),
            .dead_complete = entry.at("dead_complete").get<std::string>(),
            .wings = entry.value("wings", std::string())};
  if (skin.cost < 0) throw BadEntry("a negative cost");
  return skin;
}

Level ReadLevel(const Json& entry) {
  OnlyKeys(entry, {"unlocked", "levelDone", "levelDescription"});
  return Level{.unlocked = entry.at("unlocked").get<bool>(),
               .levelDone = entry.at("levelDone").get<bool>(),
               .levelDescription = entry.at("levelDescription").get<std::string>()};
}

PowerUpSprites ReadPowerUpSprites(const Json& entry) {
  return PowerUpSprites{.sprites = entry.get<std::vector<SpriteAsset>>()};
}

/// Every entry of the list under `key` in `file`, or none after one error line.
template <typename T>
std::vector<T> Load(std::string_view file, const char* key, T (*read)(const Json&)) {
  try {
    const std::optional<std::string> text = Assets::Read(file);
    if (!text) throw BadEntry("cannot open it");
    Json root = Json::parse(*text);
    OnlyKeys(root, {key});
    const Json& list = root.at(key);
    if (!list.is_array()) throw BadEntry(std::string("\"") + key + "\" is not a list");
    std::vector<T> out;
    // A throw from the third entry also drops the two already read. Skipping just the bad one
    // would shift the index, and so the ID, of every later entry.
    for (const Json& entry : list) out.push_back(read(entry));
    return out;
  } catch (const std::exception& error) {
    Log::Error(Log::Format("progress: catalogue {0} is unusable ({1}); it is left empty", Assets::Where(file), error.what()));
    return {};
  }
}

}  // namespace

std::vector<Skin> LoadSkins(std::string_view file) { return Load(file, "skins", &ReadSkin); }
std::vector<Level> LoadLevels(std::string_view file) { return Load(file, "levels", &ReadLevel); }
std::vector<PowerUpSprites> LoadPowerUpSprites(std::string_view file) {
  return Load(file, "powerUpSprites", &ReadPowerUpSprites);
}

}  // namespace plumora
