// HttpClient on libcurl's multi interface: every transfer is non-blocking and advanced by
// curl_multi_perform once per frame; DNS runs on curl's own resolver thread.
#include <curl/curl.h>

#include <algorithm>
#include <cstdio>
#include <mutex>

#include "platform/log/assert.h"
#include "platform/net/http_exchange.h"

namespace plumora {

namespace {
// One request as curl works on it. Curl holds raw pointers to this struct and its buffers, so it
// lives on the heap and must not move or die before its easy handle is cleaned up. A null easy
// marks it as over, to be erased at the end of BeginFrame.
struct Transfer {
  CURL* easy = nullptr;
  std::shared_ptr<detail::HttpExchange> exchange;
  std::string postData;
  std::string received;
  std::size_t maxBytes = 0;
  bool tooLarge = false;
  // The easy handle has left the multi handle, or never got in, so Drop must not remove it.
  bool finished = false;
  CURLcode result = CURLE_OK;
  std::int64_t startFrame = 0;
  char errorBuffer[CURL_ERROR_SIZE] = {};
};

// Counted here rather than through CURLOPT_MAXFILESIZE, which only sees a declared length.
std::size_t OnData(char* data, std::size_t size, std::size_t count, void* user) {
  auto& transfer = *static_cast<Transfer*>(user);
  const std::size_t bytes = size * count;
  // An answer of exactly maxBytes still passes. With a cap of 1000 and 900 received, a piece of
  // 100 is kept and one of 101 aborts.
  if (transfer.received.size() + bytes > transfer.maxBytes) {
    transfer.tooLarge = true;
    return 0;  // anything but `bytes` aborts the transfer
  }
  transfer.received.append(data, bytes);
  return bytes;
}

HttpAnswer MakeAnswer(Transfer& transfer) {
  HttpAnswer answer;
  long status = 0;
  curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &status);
  answer.status = static_cast<int>(status);
  // Tested before the result, since the abort in OnData makes curl report a mere write error.
  if (transfer.tooLarge) {
    answer.error = detail::TooLargeError(transfer.maxBytes);
    return answer;
  }
  if (transfer.result != CURLE_OK) {
    answer.error = curl_easy_strerror(transfer.result);
    if (transfer.errorBuffer[0] != '\0') answer.error += std::string(": ") + transfer.errorBuffer;
    return answer;
  }
  answer.text = std::move(transfer.received);
  answer.error = detail::StatusError(answer.status, answer.text);
  return answer;
}
}  // namespace

struct HttpClient::Impl {
  HttpClientDef def;
  CURLM* multi = nullptr;
  std::vector<std::unique_ptr<Transfer>> transfers;
  std::int64_t frame = 0;

  HttpRequest Start(const std::string& url, std::string* postData);
  void Finish(Transfer& transfer);
  void Drop(Transfer& transfer);
};

HttpClient::HttpClient(HttpClientDef def) : impl_(std::make_unique<Impl>()) {
  static std::once_flag globalInit;
  std::call_once(globalInit, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
  impl_->def = def;
  impl_->multi = curl_multi_init();
  PLUMORA_ASSERT(impl_->multi != nullptr, "curl_multi_init failed: out of memory?");
}

HttpClient::~HttpClient() {
  // Easy handles leave the multi handle before it is cleaned up. An unanswered request handle that
  // outlives the client still has its shared exchange, but never becomes Done.
  for (auto& transfer : impl_->transfers) impl_->Drop(*transfer);
  curl_multi_cleanup(impl_->multi);
}

HttpRequest HttpClient::Get(const std::string& url) { return impl_->Start(url, nullptr); }

HttpRequest HttpClient::Post(const std::string& url, const HttpFormFields& fields) {
  std::string body;
  for (const auto& [name, value] : fields) {
    // The fields {"name", "A B"} and {"score", "7"} become name=A%20B&score=7; escaping keeps an &
    // or = inside a value from splitting the form.
    if (!body.empty()) body += '&';
    for (const std::string* part : {&name, &value}) {
      char* escaped = curl_easy_escape(nullptr, part->data(), static_cast<int>(part->size()));
      PLUMORA_ASSERT(escaped != nullptr, "curl_easy_escape failed: out of memory?");
      body += escaped;
      curl_free(escaped);
      if (part == &name) body += '=';
    }
  }
  return impl_->Start(url, &body);
}

// Sets up the transfer and hands it to curl; the request makes progress only when BeginFrame
// drives the multi handle. A null postData makes a GET, otherwise its string is moved into the
// transfer.
HttpRequest HttpClient::Impl::Start(const std::string& url, std::string* postData) {
  auto transfer = std::make_unique<Transfer>();
  transfer->exchange = std::make_shared<detail::HttpExchange>();
  transfer->maxBytes = def.maxAnswerBytes;
  transfer->startFrame = frame;
  CURL* easy = curl_easy_init();
  PLUMORA_ASSERT(easy != nullptr, "curl_easy_init failed: out of memory?");
  transfer->easy = easy;
  curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(def.connectTimeout * 1000));
  curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(def.totalTimeout * 1000));
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
  curl_easy_setopt(easy, CURLOPT_USERAGENT, "Plumora");
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &OnData);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
  curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->errorBuffer);
  curl_easy_setopt(easy, CURLOPT_PRIVATE, transfer.get());
  if (postData != nullptr) {
    // Moved before curl gets the pointer, because curl does not copy the body and reads it from
    // the transfer for as long as it sends. Setting POSTFIELDS also makes the request a POST.
    transfer->postData = std::move(*postData);
    curl_easy_setopt(easy, CURLOPT_POSTFIELDS, transfer->postData.c_str());
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(transfer->postData.size()));
  }
  if (const CURLMcode added = curl_multi_add_handle(multi, easy); added != CURLM_OK) {
    // Delivered at the next frame like any other failure.
    transfer->finished = true;
    transfer->result = CURLE_FAILED_INIT;
    std::snprintf(transfer->errorBuffer, CURL_ERROR_SIZE, "%s", curl_multi_strerror(added));
  }
  HttpRequest request(transfer->exchange);
  transfers.push_back(std::move(transfer));
  return request;
}

// Ends a transfer without an answer. A handle has to leave the multi handle before its cleanup.
void HttpClient::Impl::Drop(Transfer& transfer) {
  if (!transfer.finished) curl_multi_remove_handle(multi, transfer.easy);
  curl_easy_cleanup(transfer.easy);
  transfer.easy = nullptr;
}

void HttpClient::Impl::Finish(Transfer& transfer) {
  // The status is read from the easy handle, so the answer is made before the cleanup.
  transfer.exchange->answer = MakeAnswer(transfer);
  transfer.exchange->done = true;
  curl_easy_cleanup(transfer.easy);
  transfer.easy = nullptr;
}

std::size_t HttpClient::InFlight() const { return detail::CountInFlight(impl_->transfers); }

void HttpClient::BeginFrame() {
  Impl& impl = *impl_;
  ++impl.frame;
  if (impl.transfers.empty()) return;
  // Dropped before curl runs, so an abandoned request gets no more work and its answer is never
  // handed out.
  for (auto& transfer : impl.transfers) {
    if (transfer->exchange->abandoned) impl.Drop(*transfer);
  }
  int running = 0;
  curl_multi_perform(impl.multi, &running);
  int queued = 0;
  while (CURLMsg* message = curl_multi_info_read(impl.multi, &queued)) {
    if (message->msg != CURLMSG_DONE) continue;
    Transfer* transfer = nullptr;
    curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
    // The result is copied first: the message is no longer valid once its handle is removed.
    transfer->result = message->data.result;
    transfer->finished = true;
    curl_multi_remove_handle(impl.multi, message->easy_handle);
  }
  // A request always answers at a frame after the one that sent it, even when curl knew at once.
  for (auto& transfer : impl.transfers) {
    // Sent in frame 7, a request has startFrame 7 and may answer from frame 8. The easy test
    // passes over those dropped above.
    if (transfer->easy != nullptr && transfer->finished && transfer->startFrame < impl.frame) impl.Finish(*transfer);
  }
  impl.transfers.erase(std::remove_if(impl.transfers.begin(), impl.transfers.end(),
                                      [](const auto& t) { return t->easy == nullptr; }),
                       impl.transfers.end());
}

}  // namespace plumora
