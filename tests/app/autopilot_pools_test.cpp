#include <gtest/gtest.h>

#include "app/endless_runs.h"
#include "platform/core/engine.h"

namespace plumora {
namespace {

constexpr int kThreeMinutes = 10800;

// Three minutes of the autopilot's run (or the whole run, when it ends sooner): the pools
// fill when the scene starts, and from then on every obstacle, coin, planet and effect is
// a reused copy.
TEST(AutopilotRun, ReusesItsObjectsForThreeMinutesOnEverySeed) {
  for (std::uint64_t seed = 1; seed <= 20; ++seed) {
    EndlessRuns runs({.firstSeed = seed});
    runs.Frame();
    const Engine& engine = runs.GetEngine();
    const auto created = engine.ObjectsCreated();
    const auto destroyed = engine.ObjectsDestroyed();
    while (runs.Frames() < kThreeMinutes && !runs.RunIsOver()) runs.Frame();
    EXPECT_EQ(engine.ObjectsCreated() - created, 0u) << "seed " << seed;
    EXPECT_EQ(engine.ObjectsDestroyed() - destroyed, 0u) << "seed " << seed;
  }
}

}  // namespace
}  // namespace plumora
