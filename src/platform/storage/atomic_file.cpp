#include "platform/storage/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <string_view>
#include <system_error>

#include "platform/log/assert.h"
#include "platform/log/log.h"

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

class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  ~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;

  int Get() const { return fd_; }
  /// Closes now and says whether the close reported success.
  bool Close() {
    int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0;
  }

 private:
  int fd_;
};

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

}  // namespace

bool ReplaceFileAtomically(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
  PLUMORA_ASSERT(path.has_filename(), "ReplaceFileAtomically needs the path of a file, not of a directory");
  const std::filesystem::path directory = path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
  // Same directory, so the rename stays on one file system and is atomic.
  std::string temp = (directory / ("." + path.filename().string() + ".tmp-XXXXXX")).string();
  FileDescriptor fd(::mkostemp(temp.data(), O_CLOEXEC));
  if (fd.Get() < 0) return SaveFailed(path, "cannot create a temporary file", errno);

  const char* step = nullptr;
  int error = 0;
  if (!WriteAll(fd.Get(), bytes)) {
    step = "cannot write the temporary file";
  } else if (::fsync(fd.Get()) != 0) {
    step = "cannot sync the temporary file";
  } else if (!fd.Close()) {
    step = "cannot close the temporary file";
  } else if (::rename(temp.c_str(), path.c_str()) != 0) {
    step = "cannot rename the temporary file over it";
  }
  if (step != nullptr) {
    error = errno;
    ::unlink(temp.c_str());
    return SaveFailed(path, step, error);
  }
  if (!SyncDirectory(directory)) return SaveFailed(path, "the new file is in place but its directory cannot be synced", errno);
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
