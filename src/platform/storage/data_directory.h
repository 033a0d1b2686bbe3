#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace plumora {

/// The persistent data directory: stored settings, save files and the configuration live here.
class DataDirectory {
 public:
  /// The system's place for the game's data (created by the system if missing), or nothing
  /// after an error line when the system has none.
  static std::optional<std::filesystem::path> Default();
  /// Makes `path` the data directory, creating it if missing. Returns the reason when it is not
  /// a writable directory (the caller reports it; nothing is logged), nothing on success.
  [[nodiscard]] static std::optional<std::string> Set(const std::filesystem::path& path);
  /// True once `Set` has succeeded.
  static bool IsSet();
  /// The absolute path of the data directory, without a trailing separator.
  /// Warning: only after a successful `Set`.
  static const std::filesystem::path& Path();
  /// The file `name` inside the directory; a leading "/" as in "/powerups" is part of the
  /// game's way of naming save files and does not make the name absolute.
  /// Warning: `name` is one plain file name: no "..", no other separators.
  static std::filesystem::path File(std::string_view name);
};

}  // namespace plumora
