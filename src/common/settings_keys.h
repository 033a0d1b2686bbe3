#pragma once
// Every key of the stored settings, once: its text as the settings file holds it (named here
// exactly so), its type, the value it reads as when missing and, for counts, the range that
// keeps them from wrapping. Game code reads and writes stored settings only through these.
#include "platform/storage/stored_key.h"

namespace plumora::keys {

/// A count that only grows: never below 0, and held at the largest 32-bit value instead of
/// wrapping round to a negative one.
constexpr StoredInt Count(std::string_view key) { return {.key = key, .defaultValue = 0, .min = 0}; }

// The progress store.
/// The coin count.
inline constexpr StoredInt currency = Count("currency");
/// ID of the skin the bird wears.
inline constexpr StoredInt selectedSkin{.key = "selectedSkin", .defaultValue = 0};
/// One "0"/"1" per skin, "1" unlocked; built at the first start from the catalogue.
inline constexpr StoredString unlockedSkins{.key = "unlockedSkins"};
/// One "0"/"1" per level, "1" unlocked; built at the first start from the catalogue.
inline constexpr StoredString unlockedLevels{.key = "unlockedLevels"};
/// One "0"/"1" per level, "1" finished; built at the first start from the catalogue.
inline constexpr StoredString doneLevels{.key = "doneLevels"};

// The power-up table and the achievement list: 1 once their save file has been created.
inline constexpr StoredInt InitPowerUps{.key = "InitPowerUps", .defaultValue = 0};
inline constexpr StoredInt InitAchievement{.key = "InitAchievement", .defaultValue = 0};

// The play statistics, lifetime counts.
inline constexpr StoredInt flap = Count("flap");
inline constexpr StoredInt swish = Count("swish");
inline constexpr StoredInt sliding_ring = Count("sliding_ring");
inline constexpr StoredInt ship_mode = Count("ship_mode");
inline constexpr StoredInt kill_woplan = Count("kill_woplan");
inline constexpr StoredInt double_coins = Count("double_coins");
inline constexpr StoredInt revive = Count("revive");

// Sound and vibration.
/// 1 when the music is muted.
inline constexpr StoredInt music{.key = "music", .defaultValue = 0};
/// 1 when the sound effects are muted.
inline constexpr StoredInt sound{.key = "sound", .defaultValue = 0};
/// The music volume; when missing, the music source's own volume, which the reader passes.
inline constexpr StoredFloat musicVolume{.key = "musicVolume", .defaultValue = 1};
/// The sound-effect volume.
inline constexpr StoredFloat soundVolume{.key = "soundVolume", .defaultValue = 1};
/// 1 when the device may vibrate.
inline constexpr StoredInt vibrate{.key = "vibrate", .defaultValue = 1};

/// The best endless-run score.
inline constexpr StoredInt Highscore = Count("Highscore");
/// The level that a rewarded video unlocks next.
inline constexpr StoredInt levelIdAd{.key = "levelIdAd", .defaultValue = 1};
/// 1 once the first tutorial has been offered.
inline constexpr StoredInt first_tutorial{.key = "first_tutorial", .defaultValue = 0};

// The review reminder.
inline constexpr StoredInt appAccesses = Count("appAccesses");
/// 1 once the player has reviewed the game.
inline constexpr StoredInt reviewed{.key = "reviewed", .defaultValue = 0};

// The casual video: runs played since the last one, and runs between two.
inline constexpr StoredInt gamesPlayed = Count("gamesPlayed");
inline constexpr StoredInt gamesNeededForAd{.key = "gamesNeededForAd", .defaultValue = 7};

// The online score board: the board the player's entry is on, and the entry's ID (-1: none).
inline constexpr StoredInt DatabaseSetName{.key = "DatabaseSetName", .defaultValue = -1};
inline constexpr StoredInt ID{.key = "ID", .defaultValue = -1};

}  // namespace plumora::keys
