#pragma once
#include <filesystem>
#include <string>
#include <string_view>

namespace plumora {

/// The game-wide store of integers, floats and strings under fixed keys. Every read names the
/// value to use when the key is missing or holds another type; every write is kept at once,
/// surviving a killed process when the call returns. `Save` makes it survive a power loss.
/// Warning: choose a backend with `UseSqlite` or `UseMemory` before the first use.
class StoredSettings {
 public:
  /// Keeps the settings in "settings.db" inside `directory`. When the directory cannot be used,
  /// logs one line, keeps the settings in memory so the game still runs, and returns false.
  static bool UseSqlite(const std::filesystem::path& directory);
  /// Keeps the settings in memory only, starting empty (unit tests).
  static void UseMemory();

  /// The integer under `key`, or `defaultValue` when it is missing or not an integer.
  static int GetInt(std::string_view key, int defaultValue);
  /// Stores the integer `value` under `key`.
  static void SetInt(std::string_view key, int value);
  /// The float under `key`, or `defaultValue` when it is missing or not a float.
  static float GetFloat(std::string_view key, float defaultValue);
  /// Stores the float `value` under `key`; NaN is refused with an error line.
  static void SetFloat(std::string_view key, float value);
  /// The string under `key`, or `defaultValue` when it is missing or not a string.
  static std::string GetString(std::string_view key, std::string_view defaultValue);
  /// Stores the string `value` under `key`.
  static void SetString(std::string_view key, std::string_view value);
  /// True when a value of any type is stored under `key`.
  static bool HasKey(std::string_view key);
  /// Removes `key` and its value.
  static void DeleteKey(std::string_view key);
  /// Makes every write so far survive a power loss; false (after logging) when that failed.
  static bool Save();
};

}  // namespace plumora
