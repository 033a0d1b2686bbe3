// Every scene the game registers loads headless on the game's modules, plays a second and
// logs no error: each new screen and level is covered the day it is registered.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/log/log.h"
#include "scenes/scene_list.h"
#include "support/fresh_progress.h"
#include "support/scene_harness.h"

namespace plumora {
namespace {

std::vector<std::string> RegisteredScenes() {
  Engine engine;
  RegisterScenes(engine);
  return engine.SceneNames();
}

class EveryScene : public ::testing::TestWithParam<std::string> {};

TEST_P(EveryScene, LoadsAndPlaysASecondWithoutAnError) {
  const test::FreshProgress progress;
  Log::ClearCapture();
  test::SceneHarness harness;
  harness.LoadScene(GetParam());
  harness.Frames(60, 1.0 / 60.0);
  EXPECT_EQ(harness.engine().ActiveScene(), GetParam());
  for (const LogLine& line : Log::Captured()) EXPECT_NE(line.level, LogLevel::Error) << line.text;
}

INSTANTIATE_TEST_SUITE_P(Registered, EveryScene, ::testing::ValuesIn(RegisteredScenes()),
                         [](const auto& scene) { return scene.param; });

}  // namespace
}  // namespace plumora
