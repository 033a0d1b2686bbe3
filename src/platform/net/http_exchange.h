#pragma once
#include <cstdint>

#include "platform/net/http_client.h"

namespace plumora::detail {

/// What a request handle and the client that drives it share.
struct HttpExchange {
  HttpAnswer answer;
  bool done = false;
  /// The handle let go: the client drops the transfer at its next frame.
  bool abandoned = false;
};

}  // namespace plumora::detail
