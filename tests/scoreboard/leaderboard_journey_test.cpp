// The real game against the real plumora-scoreboard, from outside: a first visit types a name
// and confirms it, a second visit updates the same entry, on SQLite and on a PostgreSQL that
// two servers share. Read back through the JSON line, the screen dump and the server's lists.
#include <chrono>
#include <thread>

#include <gtest/gtest.h>

#include "board_game.h"
#include "board_server_process.h"
#include "postgres_cluster.h"
#include "support/journey.h"
#include "support/temp_dir.h"

namespace plumora::test {
namespace {

using scoreboard::kDownloadAllScript;
using scoreboard::kDownloadTopScript;
using scoreboard::kUploadScript;

constexpr const char* kAroundFirstRow = "displayPlayerPosition_root/displayRow_template.0/name";

std::string BaseUrl(const BoardServerProcess& server) {
  return "http://127.0.0.1:" + std::to_string(server.Port()) + "/leaderboards_database/";
}

// `script` of `server` until it holds `entry`, or a few seconds pass (a change made through
// another server reaches this one's cache a moment after its commit).
std::string EventuallyHolding(const BoardServerProcess& server, std::string_view script, const std::string& entry) {
  httplib::Client client = server.Client();
  std::string list;
  for (int i = 0; i < 300; ++i) {
    list = Get(client, script);
    if (list.find(entry) != std::string::npos) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return list;
}

// Nothing of the secret in what the run printed, logged or showed.
void ExpectNoSecret(const BoardGame::Result& run) {
  for (const std::string* text : {&run.process.out, &run.process.err}) {
    EXPECT_EQ(text->find(kTestSecret), std::string::npos);
  }
  EXPECT_EQ(run.dump.dump().find(kTestSecret), std::string::npos);
}

// The player's row in both tables of the run's last screen: their name, highlighted.
void ExpectPlayerHighlighted(const nlohmann::json& dump, const std::string& topRow, const std::string& aroundRow,
                             const std::string& name) {
  for (const std::string& row : {"displayTop10_root/displayRow_template." + topRow,
                                 "displayPlayerPosition_root/displayRow_template." + aroundRow}) {
    SCOPED_TRACE(row);
    ASSERT_TRUE(Visible(dump, row)) << dump.dump();
    EXPECT_NEAR(Widget(dump, row)["color"][3].get<double>(), 0.7, 1e-3);
    EXPECT_EQ(Widget(dump, row + "/name")["text"], name);
  }
}

// Two visits of one player through `first` and then `second` (the same board behind both):
// the name's upload, then an update of the same entry with the new progress.
void TwoVisits(const BoardServerProcess& first, const BoardServerProcess& second,
               const std::vector<std::string>& secondArgs) {
  {
    httplib::Client client = first.Client();
    for (const char* name : {"Moth", "Wren", "Jay"}) {
      ASSERT_EQ(Post(client, kUploadScript, UploadBody(name, {9000, 1, 0})).status, 200);
    }
  }
  BoardGame game(BaseUrl(first));
  game.Store("Highscore", 340);
  game.Store("currency", 1500);
  game.Store("selectedSkin", 3);
  const BoardGame::Result visit = game.Play(600, ChooseNameScript("Kiwi", kAroundFirstRow, 400));
  ASSERT_TRUE(visit.line.is_object()) << visit.process.out;
  EXPECT_EQ(visit.line["stored"]["DatabaseSetName"], 1);
  EXPECT_EQ(visit.line["stored"]["ID"], 4);
  EXPECT_EQ(EventuallyHolding(first, kDownloadAllScript, "4|Kiwi|340|1500|3+"), "1|Moth|9000|1|0+2|Wren|9000|1|0+3|Jay|9000|1|0+4|Kiwi|340|1500|3+");
  // Fourth: the top table's fourth row, the window's fourth (three before it).
  ExpectPlayerHighlighted(visit.dump, "3", "3", "Kiwi");
  ExpectNoSecret(visit);

  game.Store("Highscore", 9500);
  game.Store("currency", 20);
  const BoardGame::Result again =
      game.Play(400, std::string("1 wait ") + kAroundFirstRow + " 300\n", secondArgs);
  EXPECT_EQ(again.line["stored"]["ID"], 4);
  EXPECT_NE(again.process.err.find("Trying to update entry with ID: 4 ..."), std::string::npos) << again.process.err;
  const std::string updated = "4|Kiwi|9500|20|3+1|Moth|9000|1|0+2|Wren|9000|1|0+3|Jay|9000|1|0+";
  EXPECT_EQ(EventuallyHolding(second, kDownloadAllScript, "4|Kiwi|9500"), updated);
  EXPECT_EQ(EventuallyHolding(first, kDownloadTopScript, "4|Kiwi|9500"), updated);
  ExpectPlayerHighlighted(again.dump, "0", "0", "Kiwi");
  ExpectNoSecret(again);
}

TEST(LeaderboardJourney, TwoVisitsOnTheSqliteBoard) {
  TempDir dir;
  BoardServerProcess server(dir.Path(), {"--db", (dir / "board.db").string(), "--rate", "0"});
  TwoVisits(server, server, {});
}

TEST(LeaderboardJourney, TwoVisitsThroughTwoServersSharingPostgres) {
  if (PostgresCluster::FindBinaries().empty()) {
    GTEST_SKIP() << "PostgreSQL is not installed (scripts/install-deps installs it); skipping the shared board";
  }
  TempDir dir;
  PostgresCluster cluster(dir.Path());
  ASSERT_EQ(cluster.Error(), "");
  const std::vector<std::string> args = {"--postgres", cluster.Conninfo(), "--rate", "0"};
  BoardServerProcess first(dir.Path(), args);
  BoardServerProcess second(dir.Path(), args);
  // The second visit is pointed at the other server for that run alone.
  TwoVisits(first, second, {"--scoreboard", BaseUrl(second)});
}

}  // namespace
}  // namespace plumora::test
