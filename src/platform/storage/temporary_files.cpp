#include "platform/storage/temporary_files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <memory>

#include "platform/log/log.h"
#include "platform/storage/file_descriptor.h"

namespace plumora {
namespace {

constexpr std::string_view kRandomPart = "XXXXXX";

bool IsMkstempCharacter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }

bool SameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

void CannotRemove(const std::filesystem::path& file, int error) {
  Log::Warning(Log::Format("storage: cannot remove the leftover temporary file {0}: {1}", file.string(),
                           std::strerror(error)));
}

// Everything goes through the directory's descriptor and the entry's own name, never through a
// path that a symbolic link could redirect, and the entry is checked to be the file that was
// locked right before it is unlinked.
void RemoveIfLeftOver(int directory, const char* name, const std::filesystem::path& shown) {
  struct stat entry {};
  if (::fstatat(directory, name, &entry, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(entry.st_mode)) return;
  FileDescriptor fd(::openat(directory, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
  if (fd.Get() < 0) {
    if (errno != ENOENT && errno != ELOOP) CannotRemove(shown, errno);
    return;
  }
  struct stat opened {};
  if (::fstat(fd.Get(), &opened) != 0 || !SameFile(opened, entry)) return;
  // A writer holds the lock from creating its file until the rename, and a dead one no longer
  // does: the kernel drops a process's locks when it dies, SIGKILL included.
  if (::flock(fd.Get(), LOCK_EX | LOCK_NB) != 0) {
    if (errno != EWOULDBLOCK) CannotRemove(shown, errno);
    return;
  }
  struct stat now {};
  if (::fstatat(directory, name, &now, AT_SYMLINK_NOFOLLOW) != 0 || !SameFile(now, opened)) return;
  if (::unlinkat(directory, name, 0) != 0) {
    if (errno != ENOENT) CannotRemove(shown, errno);
    return;
  }
  Log::Info(Log::Format("storage: removed the leftover temporary file {0}", shown.string()));
}

}  // namespace

std::string TemporaryFileTemplate(const std::filesystem::path& directory, std::string_view prefix) {
  return (directory / (std::string(prefix) + std::string(kRandomPart))).string();
}

bool IsTemporaryFileName(std::string_view name, std::string_view prefix) {
  if (name.size() != prefix.size() + kRandomPart.size() || !name.starts_with(prefix)) return false;
  for (char c : name.substr(prefix.size())) {
    if (!IsMkstempCharacter(c)) return false;
  }
  return true;
}

void RemoveLeftoverTemporaryFiles(const std::filesystem::path& directory, std::string_view prefix) {
  // A directory that cannot be listed says so to whoever uses it next; the clean-up is a
  // courtesy that must not add its own error to theirs.
  std::unique_ptr<DIR, int (*)(DIR*)> listing(::opendir(directory.c_str()), ::closedir);
  if (!listing) return;
  // Entries removed while the listing runs are allowed; at worst one is seen again or missed.
  while (const dirent* entry = ::readdir(listing.get())) {
    if (IsTemporaryFileName(entry->d_name, prefix)) {
      RemoveIfLeftOver(::dirfd(listing.get()), entry->d_name, directory / entry->d_name);
    }
  }
}

}  // namespace plumora
