#pragma once
#include <atomic>
#include <string>
#include <thread>

namespace plumora::test {

/// A loopback TCP server that answers every connection with `reply` (then, when
/// `streamBytes` > 0, that many more bytes of filler) and closes. It reads the request first.
class RawReplyServer {
 public:
  explicit RawReplyServer(std::string reply, std::size_t streamBytes = 0);
  ~RawReplyServer();
  RawReplyServer(const RawReplyServer&) = delete;
  RawReplyServer& operator=(const RawReplyServer&) = delete;

  int Port() const { return port_; }
  /// Bytes written to clients so far.
  std::size_t Sent() const { return sent_; }

 private:
  void Serve();

  std::string reply_;
  std::size_t streamBytes_;
  int listener_ = -1;
  int port_ = 0;
  std::atomic<bool> stop_{false};
  std::atomic<std::size_t> sent_{0};
  std::thread thread_;
};

/// A loopback port that takes connections (the kernel completes them) but never accepts
/// or answers one: a server that hangs.
class SilentServer {
 public:
  SilentServer();
  ~SilentServer();
  SilentServer(const SilentServer&) = delete;
  SilentServer& operator=(const SilentServer&) = delete;

  int Port() const { return port_; }

 private:
  int listener_ = -1;
  int port_ = 0;
};

/// A loopback port nothing listens on.
int ClosedPort();

}  // namespace plumora::test
