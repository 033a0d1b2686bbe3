#include "board_service.h"

#include <httplib.h>
#include <unistd.h>

#include <cstdio>

namespace plumora::board_server {

namespace {
constexpr const char* kText = "text/plain; charset=utf-8";
constexpr Refusal kRateRefusal{429, "rate"};
constexpr Refusal kWrongMethod{405, "method"};

void Refuse(httplib::Response& res, const Refusal& refusal) {
  res.status = refusal.status;
  res.set_content(std::string(refusal.word), kText);
}

// The path as logged: control bytes (a decoded "%0A" among them) become "?", so no request
// can forge a line of the log.
std::string Printable(const std::string& text) {
  std::string out = text.substr(0, 300);
  for (char& c : out) {
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = '?';
  }
  return out;
}

// One write per line, so lines from several workers never interleave.
void WriteAccessLine(const httplib::Request& req, const httplib::Response& res) {
  char line[512];
  const int length = std::snprintf(line, sizeof line, "%s %s %s %d %zu\n", req.remote_addr.c_str(),
                                   Printable(req.method).c_str(), Printable(req.path).c_str(), res.status,
                                   res.body.size());
  if (length > 0) {
    [[maybe_unused]] const ssize_t written =
        ::write(STDERR_FILENO, line, std::min(static_cast<std::size_t>(length), sizeof line - 1));
  }
}

// The script a path names below `prefix`, or "" for a path outside it.
std::string_view ScriptOf(std::string_view path, std::string_view prefix) {
  return path.substr(0, prefix.size()) == prefix ? path.substr(prefix.size()) : std::string_view();
}

// The one word for what the library refused before a handler ran.
std::string_view WordFor(int status) {
  switch (status) {
    case 400: return "request";
    case 404: return "unknown";
    case 405: return "method";
    case 413: return "size";
    case 414: return "uri";
    default: return "error";
  }
}
}  // namespace

BoardService::BoardService(BoardStore& store, ServiceDef def)
    : store_(store), def_(std::move(def)), cache_(store), limiter_(def_.ratePerSecond),
      http_(std::make_unique<httplib::Server>()) {
  store_.WatchOtherWriters([this](bool heard) { cache_.SetHearing(heard); });
  const int threads = def_.threads;
  http_->new_task_queue = [threads] { return new httplib::ThreadPool(static_cast<std::size_t>(threads)); };
  http_->set_tcp_nodelay(true);
  http_->set_keep_alive_max_count(1000000);
  // An idle kept-alive connection holds a worker; a short wait frees it soon, and lets a
  // stop finish soon.
  http_->set_keep_alive_timeout(2);
  http_->set_payload_max_length(def_.maxBodyBytes);
  http_->set_logger(WriteAccessLine);
  if (!def_.corsOrigin.empty()) {
    http_->set_default_headers({{"Access-Control-Allow-Origin", def_.corsOrigin}, {"Vary", "Origin"}});
  }
  http_->set_error_handler(httplib::Server::HandlerWithResponse([](const httplib::Request&, httplib::Response& res) {
    if (!res.body.empty()) return httplib::Server::HandlerResponse::Unhandled;
    res.set_content(std::string(WordFor(res.status)), kText);
    return httplib::Server::HandlerResponse::Handled;
  }));
  http_->set_exception_handler([](const httplib::Request&, httplib::Response& res, std::exception_ptr error) {
    try {
      std::rethrow_exception(error);
    } catch (const std::exception& e) {
      std::fprintf(stderr, "plumora-scoreboard: %s\n", e.what());
    }
    Refuse(res, {503, "unavailable"});
  });
  Route();
}

BoardService::~BoardService() = default;

void BoardService::Route() {
  // The scripts are matched as exact paths (the library's patterns are regular expressions,
  // and a prefix from the command line must not become one). The rate is checked in the
  // handlers, once the body has been read: a refusal before it would leave the body on a
  // kept-alive connection, to be read as the next request.
  http_->Get(".*", [this](const httplib::Request& req, httplib::Response& res) {
    if (!limiter_.Allow(req.remote_addr)) return Refuse(res, kRateRefusal);
    const std::string_view script = ScriptOf(req.path, def_.prefix);
    if (script == scoreboard::kDownloadTopScript) return res.set_content(*cache_.Top(), kText);
    if (script == scoreboard::kDownloadAllScript) return res.set_content(*cache_.All(), kText);
    if (script == scoreboard::kUploadScript || script == scoreboard::kUpdateScript) return Refuse(res, kWrongMethod);
    Refuse(res, {404, "unknown"});
  });
  http_->Post(".*", [this](const httplib::Request& req, httplib::Response& res) {
    if (!limiter_.Allow(req.remote_addr)) return Refuse(res, kRateRefusal);
    const std::string_view script = ScriptOf(req.path, def_.prefix);
    if (script == scoreboard::kUploadScript) {
      auto checked = CheckUpload(req.body, def_.secret, def_.limits);
      if (auto* refusal = std::get_if<Refusal>(&checked)) return Refuse(res, *refusal);
      const auto& upload = std::get<UploadRequest>(checked);
      const std::int64_t id = store_.Add(upload.name, upload.values);
      cache_.Changed();
      return res.set_content(std::to_string(id), kText);
    }
    if (script == scoreboard::kUpdateScript) {
      auto checked = CheckUpdate(req.body, def_.secret, def_.limits);
      if (auto* refusal = std::get_if<Refusal>(&checked)) return Refuse(res, *refusal);
      const auto& update = std::get<UpdateRequest>(checked);
      if (!store_.Update(update.id, update.values)) return Refuse(res, {404, "entry"});
      cache_.Changed();
      return res.set_content("updated", kText);
    }
    if (script == scoreboard::kDownloadTopScript || script == scoreboard::kDownloadAllScript) {
      return Refuse(res, kWrongMethod);
    }
    Refuse(res, {404, "unknown"});
  });
}

int BoardService::Bind(const std::string& host, int port) {
  if (port == 0) return http_->bind_to_any_port(host);
  return http_->bind_to_port(host, port) ? port : -1;
}

void BoardService::Serve() { http_->listen_after_bind(); }

void BoardService::Stop() { http_->stop(); }

}  // namespace plumora::board_server
