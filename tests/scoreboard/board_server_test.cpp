// plumora-scoreboard on SQLite, started for real on a free loopback port in a temporary
// directory and spoken to over HTTP.
#include <sqlite3.h>

#include <atomic>
#include <fstream>
#include <set>
#include <thread>

#include <gtest/gtest.h>

#include "board_server_process.h"
#include "scoreboard/md5.h"
#include "support/run_process.h"
#include "support/temp_dir.h"

namespace plumora::test {
namespace {

using scoreboard::kDownloadAllScript;
using scoreboard::kDownloadTopScript;
using scoreboard::kUpdateScript;
using scoreboard::kUploadScript;

class BoardServerTest : public ::testing::Test {
 protected:
  // The rate of 0 sets no limit, which the tests that send many uploads at once need. The path
  // stays the same within a test, so a second server finds the first one's entries.
  std::vector<std::string> DbArgs() const { return {"--db", (dir_ / "board.db").string(), "--rate", "0"}; }

  TempDir dir_;
};

TEST_F(BoardServerTest, ListsBestFirstWithTiesInOrderOfEntry) {
  BoardServerProcess server(dir_.Path(), DbArgs());
  httplib::Client client = server.Client();
  const struct {
    const char* name;
    int score;
  } uploads[] = {{"Kiwi", 340}, {"Moth", 120}, {"Wren", 340}, {"Émile", 900}, {"Jay", 120}};
  for (std::size_t i = 0; i < std::size(uploads); ++i) {
    const Reply reply = Post(client, kUploadScript, UploadBody(uploads[i].name, {uploads[i].score, 10, 2}));
    EXPECT_EQ(reply.status, 200);
    EXPECT_EQ(reply.body, std::to_string(i + 1));
  }
  // An entry reads ID, name, score, gold, skin, with a plus sign closing it. Kiwi (1) stays ahead
  // of Wren (3) at 340 and Moth (2) ahead of Jay (5) at 120, because the earlier entry wins a tie.
  const std::string expected = "4|Émile|900|10|2+1|Kiwi|340|10|2+3|Wren|340|10|2+2|Moth|120|10|2+5|Jay|120|10|2+";
  EXPECT_EQ(Get(client, kDownloadAllScript), expected);
  EXPECT_EQ(Get(client, kDownloadTopScript), expected);

  // An update moves the entry and both lists see it at once.
  const Reply updated = Post(client, kUpdateScript, UpdateBody(5, {1000, 77, 1}));
  EXPECT_EQ(updated.status, 200);
  EXPECT_EQ(updated.body, "updated");
  // Eighteen characters cover the whole first entry and the start of the next: Jay's 1000 now
  // beats the 900 of entry 4.
  EXPECT_EQ(Get(client, kDownloadTopScript).substr(0, 18), "5|Jay|1000|77|1+4|");
  EXPECT_EQ(Get(client, kDownloadAllScript).substr(0, 18), "5|Jay|1000|77|1+4|");
}

TEST_F(BoardServerTest, TopListHoldsTenEntries) {
  BoardServerProcess server(dir_.Path(), DbArgs());
  httplib::Client client = server.Client();
  for (int i = 0; i < 12; ++i) ASSERT_EQ(Post(client, kUploadScript, UploadBody("p" + std::to_string(i), {i, 0, 0})).status, 200);
  // A plus sign closes each entry and the names here contain none, so counting them counts
  // entries.
  const auto pieces = [](const std::string& list) { return std::count(list.begin(), list.end(), '+'); };
  EXPECT_EQ(pieces(Get(client, kDownloadTopScript)), 10);
  EXPECT_EQ(pieces(Get(client, kDownloadAllScript)), 12);
  // Scores rise with the uploads, so the last one, p11 with score 11, leads under ID 12. Had the
  // list been cut to the first ten uploads before sorting, p9 would lead instead.
  EXPECT_EQ(Get(client, kDownloadTopScript).substr(0, 10), "12|p11|11|");
}

TEST_F(BoardServerTest, RefusalsAnswerAnErrorWordAndStoreNothing) {
  BoardServerProcess server(dir_.Path(), DbArgs());
  httplib::Client client = server.Client();
  // This entry gives the update cases an ID 1 to aim at, while ID 2 stays free for the case that
  // expects 404.
  ASSERT_EQ(Post(client, kUploadScript, UploadBody("Kiwi", {340, 1500, 3})).body, "1");
  const std::string before = Get(client, kDownloadAllScript);

  // The hash is made from the same raw texts as the fields. A bad name or score thus still carries
  // a matching hash and gets as far as the check on the field itself instead of ending in 403.
  const auto upload = [](std::string name, std::string score, std::string gold, std::string skin) {
    return FormBody({{"name", name}, {"score", score}, {"gold", gold}, {"skin", skin},
                     {"hash", scoreboard::UploadHash(name, score, kTestSecret)}});
  };
  const auto update = [](std::string id, std::string score, std::string gold, std::string skin) {
    return FormBody({{"ID", id}, {"score", score}, {"gold", gold}, {"skin", skin},
                     {"hash", scoreboard::UpdateHash(score, kTestSecret)}});
  };
  const std::string sixteen(16, 'a');
  // The word tells which check refused the form. The score 2147483648 is one more than a signed
  // 32-bit integer can hold. Names with a vertical bar or a plus sign are refused, as those
  // characters separate fields and entries in the list. The replace call puts a second hash field
  // behind ID=1, so the form is refused for the repeated field before its hash is judged.
  const struct {
    std::string_view script;
    std::string body;
    int status;
    const char* word;
  } cases[] = {
      {kUploadScript, FormBody({{"name", "Kiwi"}, {"score", "340"}, {"gold", "1"}, {"skin", "0"}, {"hash", scoreboard::Md5Hex("x")}}), 403, "hash"},
      {kUploadScript, FormBody({{"name", "Kiwi"}, {"score", "340"}, {"gold", "1"}, {"skin", "0"}}), 403, "hash"},
      {kUploadScript, FormBody({{"name", "Kiwi"}, {"score", "340"}, {"gold", "1"}, {"skin", "0"}, {"hash", scoreboard::UploadHash("Kiwi", "340", "wrong-secret!!")}}), 403, "hash"},
      {kUploadScript, upload("", "5", "1", "0"), 400, "name"},
      {kUploadScript, upload(sixteen, "5", "1", "0"), 400, "name"},
      {kUploadScript, upload("\xff\xfe", "5", "1", "0"), 400, "name"},
      {kUploadScript, upload("a|b", "5", "1", "0"), 400, "name"},
      {kUploadScript, upload("a+b", "5", "1", "0"), 400, "name"},
      {kUploadScript, upload("a\tb", "5", "1", "0"), 400, "name"},
      {kUploadScript, upload(" Kiwi", "5", "1", "0"), 400, "name"},
      {kUploadScript, upload("Kiwi ", "5", "1", "0"), 400, "name"},
      {kUploadScript, upload("Kiwi", "-5", "1", "0"), 400, "score"},
      {kUploadScript, upload("Kiwi", "5x", "1", "0"), 400, "score"},
      {kUploadScript, upload("Kiwi", " 5", "1", "0"), 400, "score"},
      {kUploadScript, upload("Kiwi", "2147483648", "1", "0"), 400, "score"},
      {kUploadScript, upload("Kiwi", "", "1", "0"), 400, "score"},
      {kUploadScript, upload("Kiwi", "5", "1.5", "0"), 400, "gold"},
      {kUploadScript, upload("Kiwi", "5", "", "0"), 400, "gold"},
      {kUploadScript, upload("Kiwi", "5", "1", "99999"), 400, "skin"},
      {kUploadScript, upload("Kiwi", "5", "1", "-1"), 400, "skin"},
      {kUploadScript, UploadBody("Kiwi", {5, 1, 0}) + "&name=Moth", 400, "form"},
      {kUploadScript, "name=" + std::string(5000, 'a'), 413, "size"},
      {kUpdateScript, update("2", "5", "1", "0"), 404, "entry"},
      {kUpdateScript, update("0", "5", "1", "0"), 400, "id"},
      {kUpdateScript, update("1x", "5", "1", "0"), 400, "id"},
      {kUpdateScript, update("1", "5", "1", "0").replace(0, 4, "ID=1&hash=00&"), 400, "form"},
      {kUpdateScript, FormBody({{"ID", "1"}, {"score", "5"}, {"gold", "1"}, {"skin", "0"}, {"hash", scoreboard::UploadHash("1", "5", kTestSecret)}}), 403, "hash"},
      {kUpdateScript, update("1", "5", "x", "0"), 400, "gold"},
      {"upload_score.php", UploadBody("Kiwi", {5, 1, 0}), 404, "unknown"},
      {kDownloadAllScript, UploadBody("Kiwi", {5, 1, 0}), 405, "method"},
  };
  for (const auto& c : cases) {
    const Reply reply = Post(client, c.script, c.body);
    EXPECT_EQ(reply.status, c.status) << c.script << " " << c.body.substr(0, 120);
    EXPECT_EQ(reply.body, c.word) << c.script << " " << c.body.substr(0, 120);
  }
  auto getUpload = client.Get(BoardServerProcess::Path(kUploadScript));
  ASSERT_TRUE(getUpload);
  EXPECT_EQ(getUpload->status, 405);
  EXPECT_EQ(Get(client, kDownloadAllScript), before);
  EXPECT_EQ(Post(client, kUploadScript, UploadBody("Moth", {1, 1, 1})).body, "2") << "a refusal used up an ID";
}

TEST_F(BoardServerTest, RateLimitRefusesRequestsBeyondTheBucket) {
  BoardServerProcess server(dir_.Path(), {"--db", (dir_ / "board.db").string(), "--rate", "3"});
  httplib::Client client = server.Client();
  std::vector<Reply> replies;
  for (int i = 0; i < 6; ++i) replies.push_back(Post(client, kUploadScript, UploadBody("p" + std::to_string(i), {i, 0, 0})));
  // A new address starts with a full bucket of three; six at once overrun it (unless the six
  // took over a second, which refills three).
  int accepted = 0;
  for (std::size_t i = 0; i < replies.size(); ++i) {
    if (i < 3) {
      // The first three spend the bucket's initial content and must pass however fast they come; a
      // later one can pass only if the bucket has refilled in between.
      EXPECT_EQ(replies[i].status, 200) << i;
    }
    if (replies[i].status == 200) {
      ++accepted;
    } else {
      EXPECT_EQ(replies[i].status, 429);
      EXPECT_EQ(replies[i].body, "rate");
    }
  }
  EXPECT_LT(accepted, 6);
  // Refused uploads stored nothing; after a second the address may go on.
  std::this_thread::sleep_for(std::chrono::milliseconds(1100));
  const std::string list = Get(client, kDownloadAllScript);
  // With replies 200, 200, 200, 429, 429, 429 the count is 3 and the list must hold three entries.
  EXPECT_EQ(std::count(list.begin(), list.end(), '+'), accepted);
}

TEST_F(BoardServerTest, BoardAndIdsSurviveARestart) {
  std::string list;
  {
    // The inner block ends the first server before the second opens the same database file.
    BoardServerProcess server(dir_.Path(), DbArgs());
    httplib::Client client = server.Client();
    for (int i = 0; i < 3; ++i) ASSERT_EQ(Post(client, kUploadScript, UploadBody("p" + std::to_string(i), {i, i, i})).status, 200);
    list = Get(client, kDownloadAllScript);
    client.stop();  // an idle kept-alive connection would hold the stop for its timeout
    // Exit code 0 means the server ended by itself on SIGTERM; a death by the signal would come
    // back as 128 plus its number.
    EXPECT_EQ(server.Terminate(), 0);
    EXPECT_NE(server.Log().find("stopped"), std::string::npos);
  }
  BoardServerProcess server(dir_.Path(), DbArgs());
  httplib::Client client = server.Client();
  EXPECT_EQ(Get(client, kDownloadAllScript), list);
  // Three entries came before the restart, so the next ID is 4; starting over at 1 would clash
  // with stored ones.
  EXPECT_EQ(Post(client, kUploadScript, UploadBody("next", {9, 9, 9})).body, "4");
  EXPECT_EQ(Post(client, kUpdateScript, UpdateBody(2, {50, 1, 1})).status, 200);
}

TEST_F(BoardServerTest, KilledDuringUploadsKeepsEveryAcknowledgedEntry) {
  BoardServerProcess server(dir_.Path(), DbArgs());
  std::mutex mutex;
  std::set<std::int64_t> acknowledged;
  std::atomic<bool> stop{false};
  std::vector<std::thread> writers;
  for (int w = 0; w < 4; ++w) {
    writers.emplace_back([&, w] {
      httplib::Client client = server.Client();
      // Shorter than the ten seconds Client sets, so a writer waiting on the dead server does not
      // hold up the join for long.
      client.set_read_timeout(2);
      for (int i = 0; !stop && i < 100000; ++i) {
        auto result = client.Post(BoardServerProcess::Path(kUploadScript),
                                  UploadBody("w" + std::to_string(w) + "n" + std::to_string(i), {i, w, 0}), kFormType);
        if (!result) return;  // the server is gone
        if (result->status != 200) continue;
        std::lock_guard lock(mutex);
        acknowledged.insert(std::stoll(result->body));
      }
    });
  }
  // The kill waits for 2000 acknowledged uploads, so that it strikes amid steady writing. The lock
  // lasts to the end of one pass and is not held during the sleep, which leaves the writers free
  // to go on.
  while (true) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    std::lock_guard lock(mutex);
    if (acknowledged.size() >= 2000) break;
  }
  // The order matters: the writers are still posting when SIGKILL lands, and the flag is raised
  // only afterwards to end them.
  server.Kill();
  stop = true;
  for (std::thread& writer : writers) writer.join();

  sqlite3* db = nullptr;
  // SQLite needs write access to recover what an interrupted write left in its journal. Without
  // the create flag, a missing file makes the open fail instead of yielding an empty database.
  ASSERT_EQ(sqlite3_open_v2((dir_ / "board.db").c_str(), &db, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
  sqlite3_stmt* check = nullptr;
  ASSERT_EQ(sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &check, nullptr), SQLITE_OK);
  ASSERT_EQ(sqlite3_step(check), SQLITE_ROW);
  EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(check, 0)), "ok");
  sqlite3_finalize(check);
  std::set<std::int64_t> stored;
  sqlite3_stmt* ids = nullptr;
  ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT id FROM entries", -1, &ids, nullptr), SQLITE_OK);
  while (sqlite3_step(ids) == SQLITE_ROW) stored.insert(sqlite3_column_int64(ids, 0));
  sqlite3_finalize(ids);
  sqlite3_close(db);
  std::vector<std::int64_t> lost;
  // Both inputs must be sorted, which std::set guarantees. The difference goes one way only: an
  // entry stored but not acknowledged is allowed, since the kill can fall between the write and
  // the reply.
  std::set_difference(acknowledged.begin(), acknowledged.end(), stored.begin(), stored.end(), std::back_inserter(lost));
  EXPECT_TRUE(lost.empty()) << lost.size() << " acknowledged entries lost of " << acknowledged.size();
}

TEST_F(BoardServerTest, AccessLogNamesEachRequestButNoSecretOrHash) {
  BoardServerProcess server(dir_.Path(), DbArgs());
  httplib::Client client = server.Client();
  const std::string body = UploadBody("Kiwi", {340, 1500, 3});
  ASSERT_EQ(Post(client, kUploadScript, body).status, 200);
  // The extra letter spoils the form's last field, and 403 is the status for a hash that does not
  // match.
  ASSERT_EQ(Post(client, kUploadScript, body + "x").status, 403);
  Get(client, kDownloadTopScript);
  // The escapes decode to a line feed and a carriage return. The log has to show a question mark
  // for each, or one request could spread over several lines. ASSERT_TRUE asks only for a reply,
  // whatever its status.
  ASSERT_TRUE(client.Get("/x%0Aforged%0D"));
  client.stop();
  server.Terminate();
  const std::string log = server.Log();
  EXPECT_NE(log.find("127.0.0.1 POST /leaderboards_database/upload_score_n.php 200"), std::string::npos) << log;
  EXPECT_NE(log.find("127.0.0.1 POST /leaderboards_database/upload_score_n.php 403"), std::string::npos) << log;
  EXPECT_NE(log.find("127.0.0.1 GET /leaderboards_database/download_scores_top10.php 200"), std::string::npos) << log;
  EXPECT_NE(log.find("127.0.0.1 GET /x?forged? 404"), std::string::npos) << log;
  EXPECT_EQ(log.find(kTestSecret), std::string::npos);
  EXPECT_EQ(log.find(scoreboard::UploadHash("Kiwi", "340", kTestSecret)), std::string::npos);
}

TEST_F(BoardServerTest, CustomPrefixAndBrowserOrigin) {
  BoardServerProcess server(dir_.Path(), {"--db", (dir_ / "board.db").string(), "--prefix", "/board/v1/",
                                          "--cors-origin", "https://play.example"});
  httplib::Client client = server.Client();
  auto moved = client.Get("/board/v1/download_scores.php");
  ASSERT_TRUE(moved);
  EXPECT_EQ(moved->status, 200);
  EXPECT_EQ(moved->get_header_value("Access-Control-Allow-Origin"), "https://play.example");
  // Setting a prefix replaces the default one, so the usual path is no longer known.
  auto old = client.Get(BoardServerProcess::Path(kDownloadAllScript));
  ASSERT_TRUE(old);
  EXPECT_EQ(old->status, 404);
  // The prefix is a plain path, never a pattern: "." matches only a dot.
  auto pattern = client.Get("/board/v1/download_scoresXphp");
  ASSERT_TRUE(pattern);
  EXPECT_EQ(pattern->status, 404);
}

TEST_F(BoardServerTest, CommandLineMistakesExitWithUsage) {
  std::ofstream(dir_ / "secret") << "plumora-dev-14\n";
  std::ofstream(dir_ / "empty");
  const std::string secret = (dir_ / "secret").string();
  const std::string db = (dir_ / "board.db").string();
  // Exit code 2 stands for a command line that is wrong in itself or names an unusable secret
  // file, 1 for a well-formed one whose database cannot be opened.
  const struct {
    std::vector<std::string> args;
    int exitCode;
    const char* says;
  } cases[] = {
      {{"--db", db}, 2, "--secret-file"},
      {{"--secret-file", (dir_ / "missing").string()}, 2, "cannot read"},
      {{"--secret-file", (dir_ / "empty").string()}, 2, "is empty"},
      {{"--secret-file", secret, "--listen", "8080"}, 2, "HOST:PORT"},
      {{"--secret-file", secret, "--listen", "127.0.0.1:99999"}, 2, "port"},
      {{"--secret-file", secret, "--prefix", "board"}, 2, "--prefix"},
      {{"--secret-file", secret, "--rate", "-1"}, 2, "--rate"},
      {{"--secret-file", secret, "--db", db, "--postgres", "dbname=x"}, 2, "excludes"},
      {{"--secret-file", secret, "--db", (dir_ / "no" / "such" / "dir.db").string()}, 1, "cannot open"},
  };
  for (const auto& c : cases) {
    const ProcessResult result = RunProcess(PLUMORA_SCOREBOARD_BINARY, c.args);
    EXPECT_EQ(result.exitCode, c.exitCode) << c.says << "\n" << result.err;
    EXPECT_NE((result.out + result.err).find(c.says), std::string::npos) << result.out << result.err;
  }
  const ProcessResult help = RunProcess(PLUMORA_SCOREBOARD_BINARY, {"--help"});
  EXPECT_EQ(help.exitCode, 0);
  EXPECT_NE(help.out.find("--secret-file"), std::string::npos);
}

}  // namespace
}  // namespace plumora::test
