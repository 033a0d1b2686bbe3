#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "run/game_manager.h"
#include "run/i_spawnable.h"
#include "run/spawn_manager.h"
#include "spawner_scene.h"

namespace plumora::test {
namespace {

using SpawnerSequence = SpawnerScene;

// One letter per decision: O an obstacle, C a coin group, S a ship zone (worm planets come
// on top of a decision and are left out).
TEST_F(SpawnerSequence, CoinGroupsAndShipZonesNeverFollowThemselvesAndNeverCount) {
  SpawnManager& sm = spawner();
  UseStandIns(SpawnManager::kWormPlanetPool, sm.numObjs - 1);
  manager().score = 10;  // worm planets too
  std::string decisions = "O";  // the first ring pair, placed at the first frame
  for (int frame = 0; frame < 3000; ++frame) {
    const std::size_t placedBefore = StandIn::placed.size();
    const int counted = sm._objectsInScene;
    Frames();
    char decision = 0;
    for (std::size_t i = placedBefore; i < StandIn::placed.size(); ++i) {
      const int pool = StandIn::placed[i];
      if (pool == sm.numObjs - 1) decision = 'S';
      if (pool >= sm.numObjs - 5 && pool < sm.numObjs - 1) decision = 'C';
    }
    if (decision == 0 && sm._objectsInScene > counted) decision = 'O';
    if (decision != 0) decisions += decision;
    // Only obstacles are counted.
    std::vector<ISpawnable*> out;
    engine().FindObjectsOfType(out);
    std::erase_if(out, [](ISpawnable* s) { return s->GetObjectID() > SpawnManager::kSlideRingPool; });
    ASSERT_EQ(sm._objectsInScene, static_cast<int>(out.size())) << frame;
    ReturnObstacles();
  }
  EXPECT_EQ(decisions.find("CC"), std::string::npos) << decisions;
  EXPECT_EQ(decisions.find("SS"), std::string::npos) << decisions;
  EXPECT_NE(decisions.find('C'), std::string::npos);
  EXPECT_NE(decisions.find('S'), std::string::npos);
  EXPECT_NE(decisions.find("OC"), std::string::npos);
}

}  // namespace
}  // namespace plumora::test
