#include <gtest/gtest.h>

#include "app/front_end.h"
#include "app/options.h"
#include "platform/core/engine.h"
#include "platform/log/log.h"
#include "platform/random/random.h"
#include "platform/storage/data_directory.h"
#include "platform/storage/stored_settings.h"
#include "scenes/scene_list.h"
#include "support/temp_dir.h"

namespace plumora {
namespace {

constexpr double kFrame = 1.0 / 60;
constexpr int kThreeMinutes = 10800;

// Three minutes of the autopilot's run, in process: the pools fill when the scene starts,
// and from then on every obstacle, coin, planet and effect is a reused copy.
TEST(AutopilotRun, ReusesItsObjectsForThreeMinutesOnEverySeed) {
  Log::SetEcho(false);
  for (int seed = 1; seed <= 20; ++seed) {
    test::TempDir data;
    ASSERT_FALSE(DataDirectory::Set(data.Path()));
    StoredSettings::UseMemory();
    Random::Seed(static_cast<std::uint64_t>(seed));
    Engine engine;
    Options options;
    options.headless = true;
    options.autopilot = true;
    AddFrontEndModules(engine, options);
    RegisterScenes(engine);
    engine.LoadSceneNow("Game");
    engine.RunFrames(2, kFrame);
    const auto created = engine.ObjectsCreated();
    const auto destroyed = engine.ObjectsDestroyed();
    engine.RunFrames(kThreeMinutes - 2, kFrame);
    EXPECT_EQ(engine.ObjectsCreated() - created, 0u) << "seed " << seed;
    EXPECT_EQ(engine.ObjectsDestroyed() - destroyed, 0u) << "seed " << seed;
  }
  Log::SetEcho(true);
}

}  // namespace
}  // namespace plumora
