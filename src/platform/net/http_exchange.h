#pragma once
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/net/http_client.h"

namespace plumora::detail {

/// What a request handle and the client that drives it share.
struct HttpExchange {
  HttpAnswer answer;
  bool done = false;
  /// The handle let go: the client drops the transfer at its next frame.
  bool abandoned = false;
};

/// The error of an answer past the client's size limit.
std::string TooLargeError(std::size_t maxBytes);
/// The error of an answer with an error status (400 and up): the status and the start of the
/// server's text, its own word for the refusal if it gave a short one. Empty below 400.
std::string StatusError(int status, const std::string& text);

/// The transfers (each holding its `exchange`) whose handles have not let go.
template <typename Transfers>
std::size_t CountInFlight(const Transfers& transfers) {
  return static_cast<std::size_t>(
      std::count_if(transfers.begin(), transfers.end(), [](const auto& t) { return !t->exchange->abandoned; }));
}

}  // namespace plumora::detail
