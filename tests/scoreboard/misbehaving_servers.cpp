/*
 * Gives tests loopback endpoints that fail clients in set ways: a fixed raw reply, silence, or a
 * refused connection. Each begins as a socket bound to a port the kernel picks. RawReplyServer
 * serves one client at a time on its own thread and shares its stop flag and byte count through
 * atomics.
 */
#include "misbehaving_servers.h"

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <vector>

namespace plumora::test {

namespace {
// A socket bound to a free loopback port; `port` receives the port.
int BindLoopback(int& port) {
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
  socklen_t length = sizeof address;
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
  port = ntohs(address.sin_port);
  return fd;
}
}  // namespace

RawReplyServer::RawReplyServer(std::string reply, std::size_t streamBytes)
    : reply_(std::move(reply)), streamBytes_(streamBytes) {
  listener_ = BindLoopback(port_);
  ::listen(listener_, 16);
  thread_ = std::thread([this] { Serve(); });
}

RawReplyServer::~RawReplyServer() {
  // The flag must be set before the join, and the listener closed after it, since Serve polls that
  // descriptor until it returns.
  stop_ = true;
  thread_.join();
  ::close(listener_);
}

void RawReplyServer::Serve() {
  while (!stop_) {
    pollfd waiting{listener_, POLLIN, 0};
    if (::poll(&waiting, 1, 20) <= 0) continue;
    const int client = ::accept(listener_, nullptr, nullptr);
    if (client < 0) continue;
    char request[4096];
    [[maybe_unused]] const ssize_t got = ::recv(client, request, sizeof request, 0);
    ssize_t wrote = ::send(client, reply_.data(), reply_.size(), MSG_NOSIGNAL);
    if (wrote > 0) sent_ += static_cast<std::size_t>(wrote);
    const std::vector<char> filler(64 * 1024, 'x');
    // With 100000 bytes to stream and full writes, the sends are 65536 and then 34464. A client
    // that hangs up makes send return -1, because MSG_NOSIGNAL holds back SIGPIPE, and the loop
    // ends.
    for (std::size_t left = streamBytes_; left > 0 && wrote > 0 && !stop_;) {
      wrote = ::send(client, filler.data(), std::min(left, filler.size()), MSG_NOSIGNAL);
      if (wrote > 0) {
        left -= static_cast<std::size_t>(wrote);
        sent_ += static_cast<std::size_t>(wrote);
      }
    }
    ::close(client);
  }
}

SilentServer::SilentServer() {
  listener_ = BindLoopback(port_);
  ::listen(listener_, 16);
}

SilentServer::~SilentServer() { ::close(listener_); }

int ClosedPort() {
  int port = 0;
  ::close(BindLoopback(port));
  return port;
}

}  // namespace plumora::test
