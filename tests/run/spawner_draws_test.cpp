#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/core/engine.h"
#include "platform/log/log.h"
#include "platform/random/random.h"
#include "run/spawn_manager.h"
#include "spawner_scene.h"

namespace plumora::test {
namespace {

// The order of draws is part of the game: a replay with the same seed must meet the same
// course. A spawner alone with stand-ins for every pool, so nothing else draws.
class SpawnerDraws : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetEcho(false);
    GameObject* managers = engine.CreateObject("Managers");
    managers->SetTag("Managers");
    sm = managers->AddComponent<SpawnManager>();
    sm->_objectsToSpawn = 100;
    for (int i = 0; i < SpawnManager::kPoolCount; ++i) sm->poolObjects.push_back({.template_ = StandInTemplate()});
    engine.Frame(0.02);  // the first frame fills the pools and places the first pair
    sm->firstColorUpdate = false;
  }

  // The spawner's next decision consumes exactly `draws` numbers of the generator.
  void ExpectDraws(int draws, const std::function<void()>& replay) {
    constexpr std::uint64_t kSeed = 99;
    Random::Seed(kSeed);
    engine.Frame(0.02);
    const std::uint32_t after = Random::Next();
    Random::Seed(kSeed);
    replay();
    EXPECT_EQ(Random::Next(), after) << draws;
  }

  Engine engine;
  SpawnManager* sm = nullptr;
};

TEST_F(SpawnerDraws, AShipZoneTakesThreeFloats) {
  sm->shipProbability = 1.5f;
  ExpectDraws(3, [] {
    for (int i = 0; i < 3; ++i) Random::Value();
  });
}

TEST_F(SpawnerDraws, ACoinGroupTakesThreeFloatsAndItsKind) {
  sm->shipProbability = 0;
  sm->coinProbability = 1.5f;
  ExpectDraws(4, [] {
    for (int i = 0; i < 3; ++i) Random::Value();
    Random::Range(7, 11);
  });
}

TEST_F(SpawnerDraws, AnObstacleTakesAFourthFloat) {
  sm->shipProbability = 0;
  sm->coinProbability = 0;
  sm->sliderRingProbability = 1;  // a slide ring, which draws nothing of its own
  ExpectDraws(4, [] {
    for (int i = 0; i < 4; ++i) Random::Value();
  });
  EXPECT_FLOAT_EQ(sm->sliderRingProbability, 0.01f);
}

}  // namespace
}  // namespace plumora::test
