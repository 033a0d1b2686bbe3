#pragma once
#include <filesystem>
#include <optional>
#include <string>

#include "platform/storage/file_descriptor.h"

namespace plumora {

/// An advisory lock on a data directory, held while the object lives: one game per directory,
/// since two would each write their own coin total over the other's. The game takes it at
/// start for its whole run, before it touches any file in the directory.
class DataDirectoryLock {
 public:
  DataDirectoryLock() = default;
  DataDirectoryLock(const DataDirectoryLock&) = delete;
  DataDirectoryLock& operator=(const DataDirectoryLock&) = delete;

  /// Locks `directory` (creating it, and the lock file in it, when missing). Returns the reason
  /// when another process holds the lock. When it cannot be taken for any other reason (a
  /// directory that cannot be made or written, a system without file locks) nothing is held
  /// and nothing is returned: the data directory's own checks say what is wrong with it.
  [[nodiscard]] std::optional<std::string> Take(const std::filesystem::path& directory);

  /// The lock file's name inside the data directory.
  static constexpr const char* kFileName = ".plumora.lock";

 private:
  FileDescriptor fd_{-1};
};

}  // namespace plumora
