#include "platform/storage/data_directory_lock.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#if __has_include(<sys/file.h>)
#include <sys/file.h>
#endif

#include "platform/log/log.h"

namespace plumora {

std::optional<std::string> DataDirectoryLock::Take(const std::filesystem::path& directory) {
#if defined(LOCK_EX)
  if (directory.empty()) return std::nullopt;
  std::error_code ignored;
  std::filesystem::create_directories(directory, ignored);
  const std::filesystem::path file = directory / kFileName;
  // Read-only is enough for a lock, and is all a read-only directory may give.
  int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
  if (fd < 0) fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
  if (fd < 0) return std::nullopt;
  fd_.Reset(fd);
  int locked = 0;
  do {
    locked = ::flock(fd, LOCK_EX | LOCK_NB);
  } while (locked != 0 && errno == EINTR);
  if (locked != 0) {
    const int error = errno;
    fd_.Reset(-1);
    if (error != EWOULDBLOCK) return std::nullopt;
    return Log::Format("another copy of the game is using the data directory {0}; close it first", directory.string());
  }
#else
  // A system without file locks (a browser) runs one game per storage anyway.
  (void)directory;
#endif
  return std::nullopt;
}

}  // namespace plumora
