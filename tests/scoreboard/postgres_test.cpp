// plumora-scoreboard on PostgreSQL: a real cluster started in a temporary directory, and two
// server processes sharing it, as two machines would.
#include <chrono>
#include <thread>

#include <gtest/gtest.h>

#include "board_server_process.h"
#include "postgres_cluster.h"
#include "support/temp_dir.h"

namespace plumora::test {
namespace {

using scoreboard::kDownloadAllScript;
using scoreboard::kDownloadTopScript;
using scoreboard::kUpdateScript;
using scoreboard::kUploadScript;

class PostgresBoardTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (PostgresCluster::FindBinaries().empty()) {
      GTEST_SKIP() << "PostgreSQL is not installed (scripts/install-deps installs it); skipping its board tests";
    }
    cluster_ = std::make_unique<PostgresCluster>(dir_.Path());
    ASSERT_EQ(cluster_->Error(), "");
  }

  std::vector<std::string> Args() const { return {"--postgres", cluster_->Conninfo(), "--rate", "0"}; }

  TempDir dir_;
  std::unique_ptr<PostgresCluster> cluster_;
};

// `script` from `client` until it answers `expected` (another process's change reaches this
// one's cache through a notification, a moment after the commit), or a few seconds pass.
std::string EventuallyGet(httplib::Client& client, std::string_view script, const std::string& expected) {
  std::string list;
  for (int i = 0; i < 300; ++i) {
    list = Get(client, script);
    if (list == expected) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return list;
}

TEST_F(PostgresBoardTest, TwoServersServeOneBoard) {
  BoardServerProcess first(dir_.Path(), Args());
  BoardServerProcess second(dir_.Path(), Args());
  httplib::Client a = first.Client();
  httplib::Client b = second.Client();
  EXPECT_EQ(Get(b, kDownloadAllScript), "");  // b's cache now holds the empty board

  EXPECT_EQ(Post(a, kUploadScript, UploadBody("Kiwi", {340, 1500, 3})).body, "1");
  EXPECT_EQ(EventuallyGet(b, kDownloadAllScript, "1|Kiwi|340|1500|3+"), "1|Kiwi|340|1500|3+");
  EXPECT_EQ(Post(b, kUploadScript, UploadBody("Wren", {340, 10, 1})).body, "2");
  EXPECT_EQ(Post(b, kUploadScript, UploadBody("Moth", {900, 0, 0})).body, "3");

  // Best first, ties in the order of entry, whichever server took them.
  const std::string ranked = "3|Moth|900|0|0+1|Kiwi|340|1500|3+2|Wren|340|10|1+";
  EXPECT_EQ(EventuallyGet(a, kDownloadTopScript, ranked), ranked);
  EXPECT_EQ(Get(b, kDownloadAllScript), ranked);

  // An update through one server shows through the other.
  EXPECT_EQ(Post(b, kUpdateScript, UpdateBody(1, {1000, 1600, 4})).body, "updated");
  const std::string updated = "1|Kiwi|1000|1600|4+3|Moth|900|0|0+2|Wren|340|10|1+";
  EXPECT_EQ(EventuallyGet(a, kDownloadAllScript, updated), updated);

  // Refusals store nothing here either.
  EXPECT_EQ(Post(a, kUpdateScript, UpdateBody(99, {1, 1, 1})).status, 404);
  EXPECT_EQ(Post(a, kUploadScript, UploadBody("Jay", {5, 0, 0}) + "0").status, 403);
  EXPECT_EQ(Post(b, kUploadScript, UploadBody("a|b", {5, 0, 0})).status, 400);
  EXPECT_EQ(Get(a, kDownloadAllScript), updated);
  EXPECT_EQ(Get(b, kDownloadAllScript), updated);
}

TEST_F(PostgresBoardTest, BoardAndIdsSurviveTheServersRestarting) {
  {
    BoardServerProcess server(dir_.Path(), Args());
    httplib::Client client = server.Client();
    for (int i = 0; i < 3; ++i) ASSERT_EQ(Post(client, kUploadScript, UploadBody("p" + std::to_string(i), {i, i, i})).status, 200);
    client.stop();
    EXPECT_EQ(server.Terminate(), 0);
  }
  BoardServerProcess server(dir_.Path(), Args());
  httplib::Client client = server.Client();
  EXPECT_EQ(Get(client, kDownloadAllScript), "3|p2|2|2|2+2|p1|1|1|1+1|p0|0|0|0+");
  EXPECT_EQ(Post(client, kUploadScript, UploadBody("next", {9, 9, 9})).body, "4");
}

TEST_F(PostgresBoardTest, ADatabaseOutageFailsRequestsUntilItIsBack) {
  BoardServerProcess server(dir_.Path(), Args());
  httplib::Client client = server.Client();
  ASSERT_EQ(Post(client, kUploadScript, UploadBody("Kiwi", {340, 1, 1})).body, "1");
  EXPECT_EQ(Get(client, kDownloadAllScript), "1|Kiwi|340|1|1+");

  cluster_->Stop();
  const Reply upload = Post(client, kUploadScript, UploadBody("Moth", {5, 1, 1}));
  EXPECT_EQ(upload.status, 503);
  EXPECT_EQ(upload.body, "unavailable");
  // The lists cannot be vouched for while changes go unheard.
  Reply list;
  for (int i = 0; i < 100 && list.status != 503; ++i) {
    auto result = client.Get(BoardServerProcess::Path(kDownloadAllScript));
    ASSERT_TRUE(result);
    list = {result->status, result->body};
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  EXPECT_EQ(list.status, 503);

  ASSERT_TRUE(cluster_->Start()) << cluster_->Error();
  // A sequence skips the numbers it had reserved when the database went down: IDs stay
  // unique, not dense.
  const std::string id = Post(client, kUploadScript, UploadBody("Wren", {7, 1, 1})).body;
  ASSERT_FALSE(id.empty());
  EXPECT_GT(std::stoll(id), 1);
  EXPECT_EQ(Get(client, kDownloadAllScript), "1|Kiwi|340|1|1+" + id + "|Wren|7|1|1+");
  EXPECT_NE(server.Log().find("plumora-scoreboard: adding an entry"), std::string::npos) << server.Log();
}

}  // namespace
}  // namespace plumora::test
