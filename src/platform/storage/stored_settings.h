#pragma once
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/storage/settings_backend.h"
#include "platform/storage/stored_key.h"

namespace plumora {

/// The game-wide store of integers, floats and strings under fixed keys. Every read names the
/// value to use when the key is missing; every write is kept at once, surviving a killed
/// process when the call returns. `Save` makes it survive a power loss.
///
/// A value of another type than the read asks for (an edited file, another version of the
/// game) is read as well as it can be, with one warning line per key: an integer read takes a
/// whole number written as text or a real number's whole part, and brings anything outside
/// its range to the nearer end; a float read takes an integer; anything else reads as the
/// default.
///
/// When the settings file cannot be used at the start, or a write to it fails (a read-only
/// file, a full disk), one error line says so, the settings go on in memory with everything
/// the file held, and `Notice` gives the line the menu shows. Nothing more reaches the disk
/// for the rest of the session.
/// Warning: choose a backend with `UseSqlite` or `UseMemory` before the first use.
class StoredSettings {
 public:
  /// Keeps the settings in "settings.db" inside `directory`. When the file cannot be used (or
  /// only read), logs one line, keeps the settings in memory so the game still runs, and
  /// returns false.
  static bool UseSqlite(const std::filesystem::path& directory);
  /// Keeps the settings in memory only, starting empty (unit tests); KeepsWrites stays true.
  static void UseMemory();

  /// The integer under the key, within its range; its default when missing or unreadable.
  static int Get(const StoredInt& setting);
  /// Stores `value`, brought into the key's range.
  static void Set(const StoredInt& setting, int value);
  /// The float under the key; its default (or `defaultValue`) when missing or unreadable.
  static float Get(const StoredFloat& setting);
  static float Get(const StoredFloat& setting, float defaultValue);
  /// Stores `value`; NaN is refused with an error line and the old value kept.
  static void Set(const StoredFloat& setting, float value);
  /// The string under the key; its default (or `defaultValue`) when missing or unreadable.
  static std::string Get(const StoredString& setting);
  static std::string Get(const StoredString& setting, std::string_view defaultValue);
  static void Set(const StoredString& setting, std::string_view value);

  // The same by a key's text, for keys outside the game's table (tests, tools); integers keep
  // the whole int range.
  static int GetInt(std::string_view key, int defaultValue) { return Get(StoredInt{key, defaultValue}); }
  static void SetInt(std::string_view key, int value) { Set(StoredInt{key}, value); }
  static float GetFloat(std::string_view key, float defaultValue) { return Get(StoredFloat{key, defaultValue}); }
  static void SetFloat(std::string_view key, float value) { Set(StoredFloat{key}, value); }
  static std::string GetString(std::string_view key, std::string_view defaultValue) {
    return Get(StoredString{key, defaultValue});
  }
  static void SetString(std::string_view key, std::string_view value) { Set(StoredString{key}, value); }

  /// True when a value of any type is stored under `key`.
  static bool HasKey(std::string_view key);
  /// Removes `key` and its value.
  static void DeleteKey(std::string_view key);
  /// Makes every write so far survive a power loss; false (after logging) when that failed,
  /// and false without a word while the settings are kept in memory for want of their file.
  static bool Save();

  /// Keeps a leaderboard score of the desktop's game services beside the settings, and only
  /// the `keep` best of its board (see SettingsBackend::AddScore). A failure to write goes on
  /// in memory, as a setting's does.
  static void AddScore(const StoredScore& score, std::size_t keep);
  /// Every kept score, boards in the order of their IDs, each board's best first.
  static std::vector<StoredScore> Scores();

  /// False once the settings went on in memory because their file could not be used or
  /// written. Save files must not be written then: a save file that moved on while the
  /// settings it belongs with stood still would not match them at the next start.
  static bool KeepsWrites();
  /// While KeepsWrites is false, the one line the menu shows the player, such as "Progress is
  /// not being saved: the disk is full."; empty otherwise.
  static const std::string& Notice();
};

}  // namespace plumora
