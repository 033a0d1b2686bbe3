// The game's HTTP module against real loopback servers, well and badly behaved: requests
// never hold up a frame, answers come at a later frame, each failure is one clear error.
#include <chrono>
#include <thread>

#include <gtest/gtest.h>
#include <httplib.h>

#include "misbehaving_servers.h"
#include "platform/core/engine.h"
#include "platform/net/http_client.h"
#include "support/run_process.h"
#include "support/temp_dir.h"

namespace plumora {
namespace {

using namespace std::chrono_literals;

std::string Url(int port, const std::string& path = "/") { return "http://127.0.0.1:" + std::to_string(port) + path; }

// A cooperative server: echoes a POST's body, greets a GET, refuses "/refuse" with a word.
class EchoServer {
 public:
  // Taking the server as a parameter lets the HTTPS test put the same routes on an SSLServer;
  // without one it is plain HTTP.
  explicit EchoServer(std::unique_ptr<httplib::Server> server = std::make_unique<httplib::Server>())
      : server_(std::move(server)) {
    server_->Post("/echo", [](const httplib::Request& req, httplib::Response& res) {
      // The content type goes on a line of its own before the raw body, so a single string
      // comparison checks both the header and the form's encoding.
      res.set_content(req.get_header_value("Content-Type") + "\n" + req.body, "text/plain");
    });
    server_->Get("/hello", [](const httplib::Request&, httplib::Response& res) { res.set_content("hi\n", "text/plain"); });
    server_->Post("/refuse", [](const httplib::Request&, httplib::Response& res) {
      res.status = 403;
      res.set_content("hash", "text/plain");
    });
    // Binding happens here and not on the thread, so Port() is already right when the constructor
    // returns.
    port_ = server_->bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_->listen_after_bind(); });
  }
  ~EchoServer() {
    // stop() makes listen_after_bind() return; without it the join would wait forever, and a
    // thread left unjoined would end the process when destroyed.
    server_->stop();
    thread_.join();
  }
  int Port() const { return port_; }

 private:
  std::unique_ptr<httplib::Server> server_;
  int port_ = 0;
  std::thread thread_;
};

// Drives the client's frames until `request` is done or `limit` passes; returns the longest
// frame, which shows whether any call waited on the network.
std::chrono::duration<double> DriveUntilDone(HttpClient& client, const std::vector<HttpRequest*>& requests,
                                             std::chrono::seconds limit) {
  const auto start = std::chrono::steady_clock::now();
  std::chrono::duration<double> longest{0};
  // Running out of time is not reported: the loop just ends, so callers must assert Done() before
  // they read an answer.
  while (std::chrono::steady_clock::now() - start < limit) {
    const auto before = std::chrono::steady_clock::now();
    client.BeginFrame();
    // Only BeginFrame() is timed, so the 2 ms sleep below never counts. The type is spelled out
    // for std::max because the clock's own duration type differs from that of `longest`.
    longest = std::max<std::chrono::duration<double>>(longest, std::chrono::steady_clock::now() - before);
    if (std::all_of(requests.begin(), requests.end(), [](HttpRequest* r) { return r->Done(); })) break;
    std::this_thread::sleep_for(2ms);
  }
  return longest;
}

TEST(HttpClient, PostsTheFormInOrderAndGetsText) {
  EchoServer server;
  HttpClient client;
  // The values hold the characters a form must escape: a space, a plus, a two-byte letter, an
  // ampersand and an equals sign. Left bare, "ab&c=" would read as the field hash=ab and a second
  // field c.
  HttpRequest post = client.Post(Url(server.Port(), "/echo"), {{"name", "Kiwi Bird+é"}, {"score", "340"}, {"hash", "ab&c="}});
  HttpRequest get = client.Get(Url(server.Port(), "/hello"));
  HttpRequest refused = client.Post(Url(server.Port(), "/refuse"), {{"ID", "1"}});
  // No frame has run yet, so even an answer that loopback delivers at once must not show here.
  EXPECT_FALSE(post.Done());
  DriveUntilDone(client, {&post, &get, &refused}, 10s);
  ASSERT_TRUE(post.Done() && get.Done() && refused.Done());
  EXPECT_TRUE(post.Answer().Ok()) << post.Answer().error;
  EXPECT_EQ(post.Answer().text,
            "application/x-www-form-urlencoded\nname=Kiwi%20Bird%2B%C3%A9&score=340&hash=ab%26c%3D");
  EXPECT_EQ(get.Answer().status, 200);
  EXPECT_EQ(get.Answer().text, "hi\n");
  // An error status is an error, with the server's word, and keeps the text.
  EXPECT_EQ(refused.Answer().error, "HTTP 403 hash");
  EXPECT_EQ(refused.Answer().text, "hash");
  // Finished requests leave the count although their handles are still held in this test.
  EXPECT_EQ(client.InFlight(), 0u);
}

TEST(HttpClient, EachMisbehavingServerGivesOneClearErrorWithoutHoldingAFrame) {
  test::SilentServer silent;
  test::RawReplyServer garbage("\x16\x03\x01 this is no HTTP at all \x00\xff\r\n\r\n");
  test::RawReplyServer huge("HTTP/1.1 200 OK\r\nContent-Length: 100000000\r\n\r\n", 100'000'000);
  // With no Content-Length there is no announced size to refuse, so the cap has to hold on the
  // bytes as they arrive; `huge` covers the announced case.
  test::RawReplyServer unsized("HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n", 100'000'000);
  HttpClient client;
  HttpRequest down = client.Get(Url(test::ClosedPort()));
  HttpRequest slow = client.Get(Url(silent.Port()));
  HttpRequest junk = client.Get(Url(garbage.Port()));
  HttpRequest big = client.Get(Url(huge.Port()));
  HttpRequest endless = client.Post(Url(unsized.Port()), {{"a", "b"}});

  // All five run together, so the limit has to outlast the slowest, the silent server's timeout.
  const auto longest = DriveUntilDone(client, {&down, &slow, &junk, &big, &endless}, 20s);
  // Generous: a call that waited on the network would take seconds.
  EXPECT_LT(longest.count(), 0.5);
  const struct {
    HttpRequest& request;
    const char* says;
  } cases[] = {
      {down, "Couldn't connect to server"},
      {slow, "Timeout was reached"},
      {junk, "Received HTTP/0.9"},
      {big, "the answer is larger than 1 MiB"},
      {endless, "the answer is larger than 1 MiB"},
  };
  for (const auto& c : cases) {
    ASSERT_TRUE(c.request.Done()) << c.says;
    const HttpAnswer& answer = c.request.Answer();
    EXPECT_FALSE(answer.Ok());
    // Only a fragment is matched, which leaves the wording around it free, while the next check
    // keeps the error to one line.
    EXPECT_NE(answer.error.find(c.says), std::string::npos) << answer.error;
    EXPECT_EQ(answer.error.find('\n'), std::string::npos) << answer.error;
    EXPECT_TRUE(answer.text.empty());
  }
  // The big answers were cut off near the cap, not read to their end.
  EXPECT_LT(huge.Sent(), 50'000'000u);
}

TEST(HttpClient, OnlyHttpAndHttpsAreTaken) {
  HttpClient client;
  // The refusal comes as an ordinary finished answer with an error, so a caller needs no second
  // way of handling it.
  HttpRequest file = client.Get("file:///etc/passwd");
  DriveUntilDone(client, {&file}, 5s);
  ASSERT_TRUE(file.Done());
  EXPECT_NE(file.Answer().error.find("Unsupported protocol"), std::string::npos) << file.Answer().error;
}

TEST(HttpClient, HttpsRefusesACertificateNoAuthoritySigned) {
  test::TempDir dir;
  const std::string key = (dir / "key.pem").string();
  const std::string cert = (dir / "cert.pem").string();
  const test::ProcessResult made = test::RunProcess(
      "/usr/bin/openssl", {"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes",
                           "-keyout", key, "-out", cert, "-days", "1", "-subj", "/CN=127.0.0.1",
                           "-addext", "subjectAltName=IP:127.0.0.1"});
  ASSERT_EQ(made.exitCode, 0) << made.err;
  EchoServer server(std::make_unique<httplib::SSLServer>(cert.c_str(), key.c_str()));
  HttpClient client;
  HttpRequest request = client.Get("https://127.0.0.1:" + std::to_string(server.Port()) + "/hello");
  DriveUntilDone(client, {&request}, 10s);
  ASSERT_TRUE(request.Done());
  EXPECT_NE(request.Answer().error.find("self-signed certificate"), std::string::npos) << request.Answer().error;
  EXPECT_TRUE(request.Answer().text.empty());
}

// Asks once, from its first frame, and records what came back and when.
class Asker : public Behaviour {
 public:
  // Set this before the object's first frame, since Start() sends the request from it.
  std::string url;
  // -1 means "not yet"; the test's waiting loop relies on it for answeredAt.
  std::int64_t sentAt = -1;
  std::int64_t answeredAt = -1;
  std::string text;

 protected:
  void Start() override { StartRoutine(Ask()); }

 private:
  Routine Ask() {
    sentAt = Time::FrameCount();
    // The routine is suspended here until the answer is in. When its owner is destroyed meanwhile,
    // the lines below must not run, as they write to members of that owner.
    HttpAnswer answer = co_await Engine::Current().GetModule<HttpClient>()->Get(url);
    answeredAt = Time::FrameCount();
    text = answer.text;
  }
};

TEST(HttpClient, RoutineAwaitsTheAnswerAtALaterFrameAndEndsWithItsOwner) {
  EchoServer server;
  Engine engine;
  HttpClient& client = engine.AddModule<HttpClient>();
  auto* kept = engine.CreateObject("kept")->AddComponent<Asker>();
  kept->url = Url(server.Port(), "/hello");
  GameObject* goneObject = engine.CreateObject("gone");
  auto* gone = goneObject->AddComponent<Asker>();
  gone->url = Url(server.Port(), "/hello");
  // The Ref turns false once the component is gone, which the raw pointer could not tell.
  const Ref<Asker> goneRef = gone;

  // This one frame starts both components, and each sends its request from Start(), hence two in
  // flight.
  engine.Frame(1.0 / 60);
  ASSERT_EQ(kept->sentAt, 1);
  EXPECT_EQ(client.InFlight(), 2u);
  engine.Destroy(goneObject);
  engine.Frame(1.0 / 60);
  EXPECT_FALSE(goneRef);
  EXPECT_EQ(client.InFlight(), 1u) << "the request of a destroyed behaviour is abandoned";

  // The 1/60 is game time only; the sleep gives the server's thread real time to answer, at least
  // two seconds over all 2000 rounds.
  for (int i = 0; i < 2000 && kept->answeredAt < 0; ++i) {
    engine.Frame(1.0 / 60);
    std::this_thread::sleep_for(1ms);
  }
  EXPECT_GT(kept->answeredAt, kept->sentAt);
  EXPECT_EQ(kept->text, "hi\n");
  EXPECT_EQ(client.InFlight(), 0u);
}

}  // namespace
}  // namespace plumora
