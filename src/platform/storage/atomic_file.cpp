#include "platform/storage/atomic_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <string_view>
#include <system_error>

#include "platform/log/assert.h"
#include "platform/log/log.h"
#include "platform/storage/file_descriptor.h"
#include "platform/storage/persist_files.h"
#include "platform/storage/temporary_files.h"

namespace plumora {
namespace {

bool SaveFailed(const std::filesystem::path& path, std::string_view step, int error) {
  Log::Error(Log::Format("storage: cannot save {0}: {1}: {2}", path.string(), step, std::strerror(error)));
  return false;
}

std::nullopt_t ReadFailed(const std::filesystem::path& path, std::string_view reason) {
  Log::Error(Log::Format("storage: cannot read {0}: {1}", path.string(), reason));
  return std::nullopt;
}

bool WriteAll(int fd, std::span<const std::uint8_t> bytes) {
  while (!bytes.empty()) {
    ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) {
      if (written == 0) errno = EIO;
      return false;
    }
    bytes = bytes.subspan(static_cast<std::size_t>(written));
  }
  return true;
}

// The rename is only durable once the directory entry itself reaches the disk.
bool SyncDirectory(const std::filesystem::path& directory) {
  FileDescriptor fd(::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  return fd.Get() >= 0 && ::fsync(fd.Get()) == 0;
}

std::string TemporaryPrefix(const std::filesystem::path& path) { return "." + path.filename().string() + ".tmp-"; }

std::filesystem::path DirectoryOf(const std::filesystem::path& path) {
  return path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
}

// The temporary file stays locked until it is renamed or removed, which tells the clean-up
// of leftovers that its writer is alive. A clean-up that took the file in the moment between
// its creation and the lock has unlinked it, so then another one is made. Where the file
// system has no locks the save goes on without one: only a second game on the same data
// directory could then remove the file under it.
int CreateLockedTemporary(std::string& temp, const std::string& pattern) {
  for (int attempt = 0; attempt < 3; ++attempt) {
    temp = pattern;
    int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) return fd;
    int locked = 0;
    do {
      locked = ::flock(fd, LOCK_EX);
    } while (locked != 0 && errno == EINTR);
    struct stat info {};
    if (locked != 0 || (::fstat(fd, &info) == 0 && info.st_nlink > 0)) return fd;
    ::close(fd);
  }
  errno = EEXIST;
  return -1;
}

}  // namespace

void RemoveInterruptedSaves(const std::filesystem::path& path) {
  PLUMORA_ASSERT(path.has_filename(), "RemoveInterruptedSaves needs the path of a file, not of a directory");
  RemoveLeftoverTemporaryFiles(DirectoryOf(path), TemporaryPrefix(path));
}

bool ReplaceFileAtomically(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
  PLUMORA_ASSERT(path.has_filename(), "ReplaceFileAtomically needs the path of a file, not of a directory");
  const std::filesystem::path directory = DirectoryOf(path);
  RemoveInterruptedSaves(path);
  // Same directory, so the rename stays on one file system and is atomic.
  std::string temp;
  FileDescriptor fd(CreateLockedTemporary(temp, TemporaryFileTemplate(directory, TemporaryPrefix(path))));
  if (fd.Get() < 0) return SaveFailed(path, "cannot create a temporary file", errno);

  const char* step = nullptr;
  int error = 0;
  if (!WriteAll(fd.Get(), bytes)) {
    step = "cannot write the temporary file";
  } else if (::fsync(fd.Get()) != 0) {
    step = "cannot sync the temporary file";
  } else if (::rename(temp.c_str(), path.c_str()) != 0) {
    step = "cannot rename the temporary file over it";
  }
  if (step != nullptr) {
    error = errno;
    ::unlink(temp.c_str());
    return SaveFailed(path, step, error);
  }
  // Closed only after the rename, because closing drops the lock that keeps the clean-up
  // away; the content is already on the disk, so the close cannot lose any of it.
  if (!fd.Close()) return SaveFailed(path, "the new file is in place but cannot be closed", errno);
  if (!SyncDirectory(directory)) return SaveFailed(path, "the new file is in place but its directory cannot be synced", errno);
  PersistFiles();
  return true;
}

std::optional<std::vector<std::uint8_t>> ReadWholeFile(const std::filesystem::path& path, std::size_t maxBytes) {
  // Non-blocking, so a pipe left where a save file should be cannot stall the game at open.
  FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
  if (fd.Get() < 0) {
    if (errno == ENOENT) return std::nullopt;
    return ReadFailed(path, std::strerror(errno));
  }
  struct stat info {};
  if (::fstat(fd.Get(), &info) != 0) return ReadFailed(path, std::strerror(errno));
  if (!S_ISREG(info.st_mode)) return ReadFailed(path, "not a regular file");
  std::size_t size = static_cast<std::size_t>(info.st_size);
  if (size > maxBytes) return ReadFailed(path, Log::Format("it is {0} bytes, more than the {1} allowed", size, maxBytes));

  std::vector<std::uint8_t> bytes(size);
  std::size_t filled = 0;
  while (filled < size) {
    ssize_t got = ::read(fd.Get(), bytes.data() + filled, size - filled);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return ReadFailed(path, std::strerror(errno));
    if (got == 0) break;
    filled += static_cast<std::size_t>(got);
  }
  bytes.resize(filled);
  return bytes;
}

bool FileExists(const std::filesystem::path& path) {
  std::error_code ignored;
  return std::filesystem::is_regular_file(path, ignored);
}

}  // namespace plumora
