#pragma once
#include <cstddef>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/module.h"
#include "platform/routine/routine.h"

namespace plumora {

/// The limits every request of an `HttpClient` keeps.
struct HttpClientDef {
  /// Longest wait for a connection, in seconds.
  double connectTimeout = 5;
  /// Longest a whole request may take, in seconds.
  double totalTimeout = 10;
  /// Largest answer taken; a bigger one fails the request as a transport error.
  std::size_t maxAnswerBytes = std::size_t{1} << 20;
};

/// What a finished request brought.
struct HttpAnswer {
  /// Empty when the server answered with a success status; otherwise one line saying why
  /// not (no connection, a timeout, an answer too large, an error status).
  std::string error;
  /// The HTTP status, 0 when no answer came.
  int status = 0;
  /// The answer's text (an error status's text too).
  std::string text;

  bool Ok() const { return error.empty(); }
};

/// A URL-encoded form, fields in the order they are sent.
using HttpFormFields = std::vector<std::pair<std::string, std::string>>;

namespace detail {
struct HttpExchange;
}

/// A request in flight, or its answer once done. Letting go of the handle (or `Cancel`)
/// abandons the request: nothing is delivered for it any more. A timed routine waits for
/// the answer with `HttpAnswer answer = co_await client.Get(url);`; the routine ends with its
/// owner, and with it the request, so a gone behaviour is never called back.
class HttpRequest {
 public:
  HttpRequest() = default;
  ~HttpRequest();
  HttpRequest(HttpRequest&& other) noexcept = default;
  HttpRequest& operator=(HttpRequest&& other) noexcept;
  HttpRequest(const HttpRequest&) = delete;
  HttpRequest& operator=(const HttpRequest&) = delete;

  /// True once the answer (or the error) has arrived, always at a frame after the one that
  /// sent the request.
  bool Done() const;
  /// The answer. Warning: only once `Done`.
  const HttpAnswer& Answer() const;
  /// Abandons the request; its answer will never arrive.
  void Cancel();

  bool await_ready() const noexcept { return Done(); }
  void await_suspend(Routine::Handle routine) const noexcept;
  HttpAnswer await_resume();

 private:
  friend class HttpClient;
  explicit HttpRequest(std::shared_ptr<detail::HttpExchange> exchange) : exchange_(std::move(exchange)) {}

  std::shared_ptr<detail::HttpExchange> exchange_;
};

/// HTTP for the game: requests are sent without waiting and driven once per frame at the
/// frame's start, on the main thread, so no request ever holds up a frame; answers arrive at
/// a later frame. Plain text answers only. https addresses are verified against the system's
/// certificates; no other scheme is taken.
class HttpClient : public EngineModule {
 public:
  explicit HttpClient(HttpClientDef def = {});
  ~HttpClient() override;
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

  /// A GET request for `url`.
  HttpRequest Get(const std::string& url);
  /// A POST request for `url` with `fields` as a URL-encoded form, in their order.
  HttpRequest Post(const std::string& url, const HttpFormFields& fields);

  /// Requests not yet answered or abandoned.
  std::size_t InFlight() const;

  void BeginFrame() override;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace plumora
