/*
 * Drives the score board screen as a player would and reads it back from the screen dump. SetUp()
 * writes the board's address and secret before Open() restarts the game, so a test puts its
 * settings and scripted answers in between. Answers travel over real sockets, so the waiting
 * helpers alternate frames with short sleeps up to a real-time limit. Each look at the screen
 * parses a fresh dump.
 */
#include "leaderboard_scene.h"

#include <chrono>
#include <fstream>
#include <thread>

#include "board_server_process.h"
#include "platform/core/engine.h"
#include "platform/log/log.h"
#include "platform/script/input_actions.h"
#include "platform/ui/screen_dump.h"
#include "services/leaderboard_old.h"
#include "support/journey.h"

namespace plumora::test {

void LeaderboardScene::SetUp() {
  std::ofstream(progress_.Path() / "scoreboard.json")
      << nlohmann::json{{"baseUrl", board_.BaseUrl()}, {"privateKey", kTestSecret}}.dump();
  Log::ClearCapture();
}

void LeaderboardScene::Open() {
  Restart();
  LoadScene("Leaderboard");
}

bool LeaderboardScene::RunUntil(const std::function<bool()>& done, double seconds) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (!done()) {
    if (std::chrono::steady_clock::now() > end) return false;
    Frames();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

bool LeaderboardScene::RunUntilAnswered(double seconds) {
  // True at once, without a frame, when nothing has been sent yet.
  return RunUntil([this] { return leaderboard().RequestsInFlight() == 0; }, seconds);
}

void LeaderboardScene::ChooseName(std::string_view name) {
  // A failed ASSERT leaves only this helper; the calling test goes on.
  ASSERT_TRUE(Click("player_name"));
  ASSERT_TRUE(Type(name));
  ASSERT_TRUE(Click("ChooseName"));
}

LeaderboardOld& LeaderboardScene::leaderboard() {
  auto* board = engine().FindObjectOfType<LeaderboardOld>();
  EXPECT_NE(board, nullptr) << "not on the score board";
  return *board;
}

std::string LeaderboardScene::Dump() { return DumpScreen(engine(), actions().Finder()); }

nlohmann::json LeaderboardScene::Widget(std::string_view path) {
  const nlohmann::json dump = nlohmann::json::parse(Dump());
  // The qualifier is needed because this member hides the free function of the same name.
  return Visible(dump, std::string(path)) ? test::Widget(dump, std::string(path)) : nullptr;
}

std::vector<std::string> LeaderboardScene::Names(std::string_view root) {
  const nlohmann::json dump = nlohmann::json::parse(Dump());
  std::vector<std::string> names;
  const std::string inside = std::string(root) + "/displayRow_template.";
  for (const nlohmann::json& widget : dump["widgets"]) {
    const std::string path = widget["path"];
    if (path.find(inside) != std::string::npos && widget["name"] == "name") names.push_back(widget["text"]);
  }
  return names;
}

}  // namespace plumora::test
