#pragma once
// An open file descriptor that closes itself; the storage code's files and directories.
#include <unistd.h>

namespace plumora {

/// Owns one descriptor (or none, when negative) and closes it when it goes away.
class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  ~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;

  /// The descriptor, negative when there is none.
  int Get() const { return fd_; }
  /// Closes now and says whether the close reported success.
  bool Close() {
    int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0;
  }
  /// Closes the descriptor held, if any, and takes `fd` instead.
  void Reset(int fd) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = fd;
  }

 private:
  int fd_;
};

}  // namespace plumora
