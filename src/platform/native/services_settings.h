#pragma once
// The game services' own configuration: the leaderboards and achievements set up for the game
// with Google Play Games and Game Center, as their plug-in lists them. The game keeps the list
// among its assets ("native/game_services.json"), as a phone build carries the plug-in's.
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/native/native_services.h"

namespace plumora {

/// The leaderboards and achievements the services know.
struct NativeServicesSettings {
  /// The leaderboards' global IDs.
  std::vector<std::string> leaderboards{};
  /// The achievements in their configured order.
  std::vector<AchievementSetting> achievements{};
};

/// The settings in the JSON text `json`:
///   {"leaderboards": ["HighScore", ...], "achievements": [{"id": "...", "steps": 100}, ...]}
/// IDs are not empty and each is listed once; steps are whole numbers of at least 1; no other
/// keys. Anything else gives the reason instead.
std::variant<NativeServicesSettings, std::string> ReadNativeServicesSettings(std::string_view json);

/// The settings of the asset `file`; none (no leaderboards, no achievements) after one error
/// line when it cannot be read or holds anything else.
NativeServicesSettings LoadNativeServicesSettings(std::string_view file = "native/game_services.json");

}  // namespace plumora
