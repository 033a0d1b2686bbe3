#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "support/run_process.h"
#include "support/temp_dir.h"

namespace plumora {
namespace {

// One headless endless run flown by the autopilot, in a fresh data directory.
nlohmann::json AutopilotRun(int seed, int frames) {
  test::TempDir data;
  auto run = test::RunProcess(PLUMORA_BINARY, {"--headless", "--scene", "Game", "--autopilot", "--seed",
                                               std::to_string(seed), "--frames", std::to_string(frames), "--data-dir",
                                               data.Path().string()});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  auto line = nlohmann::json::parse(run.out, nullptr, false);
  EXPECT_FALSE(line.is_discarded()) << run.out;
  return line;
}

TEST(Autopilot, PassesTheFirstRingPair) {
  // The first pair stands 10 units ahead, about 260 frames away.
  const auto line = AutopilotRun(3, 600);
  EXPECT_GE(line["score"].get<int>(), 1);
  EXPECT_EQ(line["deaths"], 0);
}

TEST(Autopilot, TheSameSeedFliesTheSameRun) {
  auto first = AutopilotRun(3, 1800);
  auto second = AutopilotRun(3, 1800);
  first.erase("wall_ms");
  second.erase("wall_ms");
  EXPECT_EQ(first, second);
  EXPECT_GT(first["score"].get<int>(), 4);
}

TEST(Autopilot, TakesTheReviveAndStopsAtTheGameOverPanel) {
  // This seed's bird dies twice within 30 s (few do): the second death is only possible
  // after the revive was taken, and the run then rests on the game-over panel.
  const auto line = AutopilotRun(54, 1800);
  EXPECT_EQ(line["deaths"], 2);
}

}  // namespace
}  // namespace plumora
