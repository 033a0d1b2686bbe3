// HttpClient on the browser's fetch (emscripten_fetch): the browser runs every transfer and
// calls back between frames, on the page's one thread; BeginFrame hands the answers out.
// Cross-origin requests need the server's permission (the score board's --cors-origin).
#include <emscripten/fetch.h>

#include <algorithm>
#include <cstdio>

#include "platform/log/assert.h"
#include "platform/net/http_exchange.h"

namespace plumora {

namespace {
struct Transfer {
  emscripten_fetch_t* fetch = nullptr;
  std::shared_ptr<detail::HttpExchange> exchange;
  std::string postData;
  std::size_t maxBytes = 0;
  bool tooLarge = false;
  bool finished = false;
  /// Set once the transfer is let go (answered, abandoned or over its size).
  bool closed = false;
  HttpAnswer answer;
  std::int64_t startFrame = 0;
};

// As a form sends a field: letters, digits and "-._~" as they are, every other byte as %XX.
void AppendEscaped(std::string& out, const std::string& text) {
  static const char kHex[] = "0123456789ABCDEF";
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if ((byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') || (byte >= '0' && byte <= '9') || c == '-' ||
        c == '.' || c == '_' || c == '~') {
      out += c;
    } else {
      out += '%';
      out += kHex[byte >> 4];
      out += kHex[byte & 15];
    }
  }
}

Transfer& Of(emscripten_fetch_t* fetch) { return *static_cast<Transfer*>(fetch->userData); }

void OnDone(emscripten_fetch_t* fetch) {
  Transfer& transfer = Of(fetch);
  HttpAnswer& answer = transfer.answer;
  answer.status = fetch->status;
  if (transfer.tooLarge) {
    answer.error = detail::TooLargeError(transfer.maxBytes);
  } else if (fetch->status == 0) {
    // The browser tells a page no more than this about a failed connection, a refused
    // cross-origin answer or a timeout.
    answer.error = std::string("no answer (") + (fetch->statusText[0] != '\0' ? fetch->statusText : "connection failed") + ")";
  } else if (fetch->numBytes > transfer.maxBytes) {
    answer.error = detail::TooLargeError(transfer.maxBytes);
  } else {
    answer.text.assign(fetch->data, static_cast<std::size_t>(fetch->numBytes));
    answer.error = detail::StatusError(answer.status, answer.text);
  }
  transfer.finished = true;
}

// Stops a transfer as soon as its answer passes the cap, whatever length it declared.
void OnProgress(emscripten_fetch_t* fetch) {
  Transfer& transfer = Of(fetch);
  if (fetch->dataOffset + fetch->numBytes > transfer.maxBytes || fetch->totalBytes > transfer.maxBytes) {
    transfer.tooLarge = true;
  }
}
}  // namespace

struct HttpClient::Impl {
  HttpClientDef def;
  std::vector<std::unique_ptr<Transfer>> transfers;
  std::int64_t frame = 0;

  HttpRequest Start(const std::string& url, std::string* postData);
  static void Close(Transfer& transfer);
};

HttpClient::HttpClient(HttpClientDef def) : impl_(std::make_unique<Impl>()) { impl_->def = def; }

HttpClient::~HttpClient() {
  for (auto& transfer : impl_->transfers) Impl::Close(*transfer);
}

HttpRequest HttpClient::Get(const std::string& url) { return impl_->Start(url, nullptr); }

HttpRequest HttpClient::Post(const std::string& url, const HttpFormFields& fields) {
  std::string body;
  for (const auto& [name, value] : fields) {
    if (!body.empty()) body += '&';
    AppendEscaped(body, name);
    body += '=';
    AppendEscaped(body, value);
  }
  return impl_->Start(url, &body);
}

HttpRequest HttpClient::Impl::Start(const std::string& url, std::string* postData) {
  auto transfer = std::make_unique<Transfer>();
  transfer->exchange = std::make_shared<detail::HttpExchange>();
  transfer->maxBytes = def.maxAnswerBytes;
  transfer->startFrame = frame;
  HttpRequest request(transfer->exchange);
  if (url.rfind("http://", 0) != 0 && url.rfind("https://", 0) != 0) {
    transfer->answer.error = "only http and https addresses are taken";
    transfer->finished = true;
    transfer->closed = true;
    transfers.push_back(std::move(transfer));
    return request;
  }
  emscripten_fetch_attr_t attr;
  emscripten_fetch_attr_init(&attr);
  std::snprintf(attr.requestMethod, sizeof attr.requestMethod, "%s", postData != nullptr ? "POST" : "GET");
  attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
  // The browser has no separate connection limit; the whole request's bounds both.
  attr.timeoutMSecs = static_cast<unsigned long>(def.totalTimeout * 1000);
  attr.onsuccess = OnDone;
  attr.onerror = OnDone;
  attr.onprogress = OnProgress;
  attr.userData = transfer.get();
  static const char* const kFormHeaders[] = {"Content-Type", "application/x-www-form-urlencoded", nullptr};
  if (postData != nullptr) {
    transfer->postData = std::move(*postData);
    attr.requestHeaders = kFormHeaders;
    attr.requestData = transfer->postData.data();
    attr.requestDataSize = transfer->postData.size();
  }
  transfer->fetch = emscripten_fetch(&attr, url.c_str());
  if (transfer->fetch == nullptr) {
    transfer->answer.error = "the browser refused the request";
    transfer->finished = true;
    transfer->closed = true;
  }
  transfers.push_back(std::move(transfer));
  return request;
}

void HttpClient::Impl::Close(Transfer& transfer) {
  if (transfer.closed) return;
  transfer.closed = true;
  // Aborts a transfer still running; its callbacks are not called any more.
  emscripten_fetch_close(transfer.fetch);
  transfer.fetch = nullptr;
}

std::size_t HttpClient::InFlight() const { return detail::CountInFlight(impl_->transfers); }

void HttpClient::BeginFrame() {
  Impl& impl = *impl_;
  ++impl.frame;
  for (auto& transfer : impl.transfers) {
    if (transfer->exchange->abandoned) {
      Impl::Close(*transfer);
      continue;
    }
    if (transfer->tooLarge && !transfer->finished) {
      Impl::Close(*transfer);
      transfer->answer.error = detail::TooLargeError(transfer->maxBytes);
      transfer->finished = true;
    }
    // A request always answers at a frame after the one that sent it.
    if (transfer->finished && transfer->startFrame < impl.frame) {
      Impl::Close(*transfer);
      transfer->exchange->answer = std::move(transfer->answer);
      transfer->exchange->done = true;
    }
  }
  impl.transfers.erase(std::remove_if(impl.transfers.begin(), impl.transfers.end(),
                                      [](const auto& t) { return t->closed && (t->exchange->done || t->exchange->abandoned); }),
                       impl.transfers.end());
}

}  // namespace plumora
