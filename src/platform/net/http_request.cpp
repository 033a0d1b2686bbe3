/*
 * Holds the side of a request that does not depend on what carries it: the handle's life, a
 * routine's wait for it, and the wording of errors. Handle and client share one exchange, in which
 * the client sets the answer and then done, and the handle sets abandoned when it lets go.
 */
#include "platform/log/assert.h"
#include "platform/net/http_exchange.h"

namespace plumora {

std::string detail::TooLargeError(std::size_t maxBytes) {
  const std::size_t mib = std::size_t{1} << 20;
  return "the answer is larger than " +
         (maxBytes % mib == 0 ? std::to_string(maxBytes / mib) + " MiB" : std::to_string(maxBytes) + " bytes");
}

std::string detail::StatusError(int status, const std::string& text) {
  if (status < 400) return {};
  // Without a newline find gives npos, so the cut falls at 64 bytes. Status 404 with the text "no
  // board" gives "HTTP 404 no board".
  const std::string word = text.substr(0, std::min(text.find('\n'), std::size_t{64}));
  return "HTTP " + std::to_string(status) + (word.empty() ? "" : " " + word);
}

HttpRequest::~HttpRequest() { Cancel(); }

HttpRequest& HttpRequest::operator=(HttpRequest&& other) noexcept {
  if (this != &other) {
    Cancel();
    exchange_ = std::move(other.exchange_);
  }
  return *this;
}

bool HttpRequest::Done() const { return exchange_ != nullptr && exchange_->done; }

const HttpAnswer& HttpRequest::Answer() const {
  PLUMORA_ASSERT(Done(), "Wait for HttpRequest::Done() before reading the answer");
  return exchange_->answer;
}

void HttpRequest::Cancel() {
  if (exchange_ != nullptr) exchange_->abandoned = true;
  exchange_.reset();
}

void HttpRequest::await_suspend(Routine::Handle routine) const noexcept {
  PLUMORA_ASSERT(exchange_ != nullptr, "co_await only a request that HttpClient::Get or Post made");
  // The wait holds a plain pointer to the exchange, so this handle has to live until the routine
  // resumes.
  routine.promise().wait = {
      .kind = RoutineWait::Kind::Condition,
      .ready = [](const void* exchange) { return static_cast<const detail::HttpExchange*>(exchange)->done; },
      .subject = exchange_.get()};
}

HttpAnswer HttpRequest::await_resume() {
  PLUMORA_ASSERT(Done(), "An HttpRequest resumed its routine before its answer came");
  return std::move(exchange_->answer);
}

}  // namespace plumora
