// The real game on a board that misbehaves: none there, one that never answers within the
// request's 10 s, answers that are no HTTP or no ID, a 100 MB answer, and a list of a hundred
// thousand entries just under the 1 MiB the game takes. Each run is a first visit that then
// leaves through the back button; all run side by side.
#include <gtest/gtest.h>

#include "board_game.h"
#include "misbehaving_servers.h"

namespace plumora::test {
namespace {

// A frame that waited on the network would take seconds (the connect limit alone is 5 s).
// The bound stays far below that but well above a screen's 1/30 s, which a busy test machine,
// the sanitizers or an unoptimised build can stretch an ordinary frame past; the longest
// frames on a quiet machine are measured in the README (all under 17 ms).
constexpr double kLongestFrameMs = 250;

// Lines of `log` that hold `text`.
int LinesHolding(const std::string& log, const std::string& text) {
  int count = 0;
  for (std::size_t at = log.find(text); at != std::string::npos; at = log.find(text, at + 1)) ++count;
  return count;
}

TEST(LeaderboardFaults, NoFrameWaitsNothingIsKeptAndTheWayBackWorks) {
  SilentServer silent;
  RawReplyServer noHttp("\x16\x03\x01 this is no HTTP at all \x00\xff\r\n\r\n");
  RawReplyServer noId("HTTP/1.1 200 OK\r\nContent-Length: 19\r\nConnection: close\r\n\r\n<html>oops</html>\r\n");
  RawReplyServer huge("HTTP/1.1 200 OK\r\nContent-Length: 100000000\r\n\r\n", 100'000'000);
  // Just under the 1 MiB the game takes: a hundred thousand entries, read in a frame.
  std::string entries;
  while (entries.size() + 10 < (std::size_t{1} << 20)) entries += "1|a|1|1|1+";
  RawReplyServer longList("HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(entries.size()) +
                          "\r\nConnection: close\r\n\r\n" + entries);
  const auto url = [](int port) { return "http://127.0.0.1:" + std::to_string(port) + "/leaderboards_database/"; };
  // Frames at 200 a second: the silent board's upload gives up after 10 s.
  const struct {
    const char* what;
    std::string baseUrl;
    const char* logged;
    int frames;
    // What shows once the upload has failed: the line under the tables, or (when the board
    // answered, only not with an ID) the name panel's warning.
    const char* shows = "statusLine";
  } cases[] = {
      {"no board", url(ClosedPort()), "www.error: Couldn't connect to server", 400},
      {"no answer", url(silent.Port()), "www.error: Timeout was reached", 2600},
      {"no HTTP", url(noHttp.Port()), "www.error: Unsupported protocol", 400},
      {"no ID", url(noId.Port()), "String could not be parsed.", 400, "maxLengthText_warning"},
      {"100 MB", url(huge.Port()), "www.error: the answer is larger than 1 MiB", 400},
      {"1 MiB list", url(longList.Port()), "String could not be parsed.", 400,
       "displayTop10_root/displayRow_template.0/name"},
  };
  std::vector<std::unique_ptr<BoardGame>> games;
  for (const auto& c : cases) {
    auto& game = *games.emplace_back(std::make_unique<BoardGame>(c.baseUrl));
    game.Store("Highscore", 77);
    game.Start(c.frames, ChooseNameScript("Kiwi", c.shows, c.frames - 150) + "+1 click GoToMainMenu\n");
  }
  for (std::size_t i = 0; i < games.size(); ++i) {
    const auto& c = cases[i];
    SCOPED_TRACE(c.what);
    const BoardGame::Result run = games[i]->Finish();
    ASSERT_TRUE(run.line.is_object()) << run.process.out << run.process.err;
    EXPECT_LT(run.line["longest_frame_ms"].get<double>(), kLongestFrameMs);
    EXPECT_EQ(LinesHolding(run.process.err, c.logged), 1) << run.process.err;
    EXPECT_EQ(run.line["stored"]["DatabaseSetName"], -1);
    EXPECT_EQ(run.line["stored"]["ID"], -1);
    EXPECT_EQ(run.line["stored"]["Highscore"], 77);
    EXPECT_EQ(run.line["scene"], "Menu") << "the back button took the player home";
    EXPECT_NE(run.process.err.find("TRIGGER"), std::string::npos);
  }
}

}  // namespace
}  // namespace plumora::test
