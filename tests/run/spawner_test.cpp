/*
 * Exercises the obstacle spawner inside a running scene: what its pools hold, how drawn obstacles
 * are coloured, sized and aimed by the score, and what happens when objects come back. Some tests
 * set manager().score and run frames so that the spawner decides by itself; others draw from a
 * pool, push the objects on queueObjectsInScene and call UpdateNextObstaclesState directly.
 * Objects drawn by hand go back under the index of the pool they came from wherever later sizes
 * matter.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "course/color_line.h"
#include "course/four_circle.h"
#include "course/grenade_launcher.h"
#include "course/ring.h"
#include "course/worm_planet.h"
#include "platform/core/engine.h"
#include "platform/log/log.h"
#include "run/game_manager.h"
#include "run/player_controller.h"
#include "run/spawn_manager.h"
#include "spawner_scene.h"

namespace plumora::test {
namespace {

using Spawner = SpawnerScene;

TEST_F(Spawner, TheFirstObstacleIsAnEasyRingPairTenUnitsAheadPaintedForTheBird) {
  SpawnManager& sm = spawner();
  auto* top = sm.lastDequeuedObject->GetComponent<Ring>();
  ASSERT_NE(top, nullptr);
  Ring& bottom = *top->brotherRing;
  EXPECT_EQ(top->GetObjectID(), SpawnManager::kEasyRingPool);
  EXPECT_FALSE(top->isHard);
  EXPECT_FALSE(bottom.isHard);
  EXPECT_FLOAT_EQ(top->transform().Position().x, 10);
  EXPECT_FLOAT_EQ(bottom.transform().Position().x, 10);
  EXPECT_NEAR(top->transform().Position().y - bottom.transform().Position().y, sm.maxY - sm.minY, 1e-5);
  const Colors bird = this->bird().currentColorState;
  EXPECT_TRUE(top->currentColorState == bird || bottom.currentColorState == bird);
  EXPECT_NE(top->currentColorState, bottom.currentColorState);
  EXPECT_FALSE(sm.firstColorUpdate);
  EXPECT_EQ(sm.distanceX, sm.copyDistanceX);
  EXPECT_TRUE(StandIn::placed.empty());
}

TEST_F(Spawner, EveryPoolIsFilledAtTheFirstFrameWithCopiesThatKnowTheirPool) {
  SpawnManager& sm = spawner();
  ASSERT_EQ(sm.numObjs, SpawnManager::kPoolCount);
  for (int pool = 0; pool < sm.numObjs; ++pool) {
    const PoolObject& def = sm.poolObjects[static_cast<std::size_t>(pool)];
    EXPECT_EQ(def.idx, pool);
    if (!def.HasTemplate()) continue;
    const auto& stored = sm.queueRefs[static_cast<std::size_t>(pool)];
    // The first ring pair has left its pool by now, so copies out on the course are added to the
    // stored ones before comparing with numInstances.
    EXPECT_EQ(stored.Size() + Out(pool).size(), static_cast<std::size_t>(def.numInstances)) << pool;
    for (std::size_t i = 0; i < stored.Size(); ++i) {
      GameObject* copy = stored.At(i).Get();
      ASSERT_NE(copy, nullptr);
      EXPECT_FALSE(copy->ActiveSelf());
      EXPECT_EQ(copy->GetComponent<ISpawnable>()->GetObjectID(), pool);
    }
  }
}

TEST_F(Spawner, ADryPoolGrowsByACopyThatCarriesItsIndex) {
  SpawnManager& sm = spawner();
  ClearCourse();
  auto& lines = sm.queueRefs[SpawnManager::kColorLinePool];
  const std::size_t stored = lines.Size();
  std::vector<GameObject*> taken;
  // One draw more than the pool holds: with 4 stored, the loop runs from 0 to 4 and draws 5, so
  // the last object can only come from growth.
  for (std::size_t i = 0; i <= stored; ++i) taken.push_back(sm.DequeueObj(SpawnManager::kColorLinePool));
  EXPECT_TRUE(lines.Empty());
  EXPECT_EQ(std::set<GameObject*>(taken.begin(), taken.end()).size(), taken.size());
  EXPECT_EQ(taken.back()->GetComponent<ColorLine>()->GetObjectID(), SpawnManager::kColorLinePool);
  for (GameObject* obj : taken) sm.EnqueueObj(SpawnManager::kColorLinePool, obj);
  EXPECT_EQ(lines.Size(), stored + 1);
}

TEST_F(Spawner, RingPairsAlwaysEndInTwoColoursOneOfThemTheBirds) {
  SpawnManager& sm = spawner();
  ClearCourse();
  GameObject* topObject = sm.DequeueObj(SpawnManager::kEasyRingPool);
  GameObject* bottomObject = sm.DequeueObj(SpawnManager::kEasyRingPool);
  Ring& top = *topObject->GetComponent<Ring>();
  Ring& bottom = *bottomObject->GetComponent<Ring>();
  // The test sets both links itself, so each ring has the other as its partner whatever pairing
  // the pool left.
  top.brotherRing = &bottom;
  bottom.brotherRing = &top;
  for (int round = 0; round < 8; ++round) {
    for (int bird = 0; bird < kColorCount; ++bird) {
      for (int t = 0; t < kColorCount; ++t) {
        for (int b = 0; b < kColorCount; ++b) {
          top.ChangeColorState(t);
          bottom.ChangeColorState(b);
          this->bird().currentColorState = static_cast<Colors>(bird);
          sm.queueObjectsInScene.Push(&top);
          sm.queueObjectsInScene.Push(&bottom);
          sm.UpdateNextObstaclesState();
          const auto c = static_cast<Colors>(bird);
          EXPECT_TRUE(top.currentColorState == c || bottom.currentColorState == c) << bird << t << b;
          // This holds for equal starting colours too: with t and b both 0 and the bird at 0, one
          // ring has to change.
          EXPECT_NE(top.currentColorState, bottom.currentColorState) << bird << t << b;
          // The ring that does not take the bird's colour keeps its own when it can.
          if (top.currentColorState == c && t != b && b != bird) {
            // With the bird at 0, the top at 0 and the bottom at 1, a top that ends on 0 must
            // leave the bottom at 1.
            EXPECT_EQ(static_cast<int>(bottom.currentColorState), b);
          }
        }
      }
    }
  }
  // Each pass pushed two rings, so an empty queue here means the updates took both rings of each
  // pair and left none behind.
  EXPECT_TRUE(sm.queueObjectsInScene.Empty());
}

TEST_F(Spawner, RingsNarrowWithTheScoreExceptAtThirtyAndAHundred) {
  SpawnManager& sm = spawner();
  ClearCourse();
  constexpr float kKept = 0.3f;
  // The bands are open at both ends: above 15 and below 30 gives 0.2, above 30 and below 100 gives
  // 0.185, above 100 gives 0.17. Exactly 30 and 100 fall in no band, so the rings keep the width
  // they came with.
  const std::vector<std::pair<int, float>> cases = {{0, kKept},    {15, kKept},    {16, 0.2f},  {29, 0.2f},
                                                    {30, kKept},   {31, 0.185f},   {99, 0.185f}, {100, kKept},
                                                    {101, 0.17f},  {500, 0.17f}};
  for (const auto& [score, width] : cases) {
    GameObject* a = sm.DequeueObj(SpawnManager::kEasyRingPool);
    GameObject* b = sm.DequeueObj(SpawnManager::kEasyRingPool);
    Ring& top = *a->GetComponent<Ring>();
    Ring& bottom = *b->GetComponent<Ring>();
    top.brotherRing = &bottom;
    bottom.brotherRing = &top;
    // Rings drawn again may still have the width of the case before. Without this reset, the 0.2
    // set at 29 could pass into the case for 30, which expects 0.3.
    top.ChangeRingSize(kKept);
    bottom.ChangeRingSize(kKept);
    manager().score = score;
    sm.queueObjectsInScene.Push(&top);
    sm.queueObjectsInScene.Push(&bottom);
    sm.UpdateNextObstaclesState();
    EXPECT_FLOAT_EQ(top.transform().LocalScale().x, width) << score;
    EXPECT_FLOAT_EQ(bottom.transform().LocalScale().x, width) << score;
    sm.EnqueueObj(SpawnManager::kEasyRingPool, a);
    sm.EnqueueObj(SpawnManager::kEasyRingPool, b);
  }
}

// Lines and circles take their size when they are placed; at 30 and 100 they keep the one
// they were stored with.
TEST_F(Spawner, LinesAndCirclesPlacedAtAScoreTakeItsSize) {
  SpawnManager& sm = spawner();
  struct Case {
    int score;
    float line;  // 0: kept
    int speed;
    float radius;
  };
  const std::vector<Case> cases = {{16, 0.25f, 20, 2.1f}, {30, 0, 0, 0},        {31, 0.225f, 30, 2.0f},
                                   {99, 0.225f, 30, 2.0f}, {100, 0, 0, 0},      {101, 0.2f, 40, 1.9f}};
  for (const Case& c : cases) {
    manager().score = c.score;
    bool sawLine = false;
    bool sawCircle = false;
    // The test cannot tell which obstacle comes next, so the loop runs until a line and a circle
    // have both been placed, with 4000 frames as the limit.
    for (int frame = 0; frame < 4000 && !(sawLine && sawCircle); ++frame) {
      // What each stored line and circle looks like before this frame's decision.
      std::vector<std::pair<GameObject*, Vec3>> lines;
      // Sizes are copied by value, since placing an object can overwrite them and the kept cases
      // need the earlier ones to compare with.
      std::vector<std::pair<FourCircle*, std::pair<float, float>>> circles;
      for (std::size_t i = 0; i < sm.queueRefs[SpawnManager::kColorLinePool].Size(); ++i) {
        GameObject* line = sm.queueRefs[SpawnManager::kColorLinePool].At(i).Get();
        lines.push_back({line, line->transform().LocalScale()});
      }
      for (std::size_t i = 0; i < sm.queueRefs[SpawnManager::kFourCirclePool].Size(); ++i) {
        auto* circle = sm.queueRefs[SpawnManager::kFourCirclePool].At(i)->GetComponent<FourCircle>();
        circles.push_back({circle, {circle->speed, circle->radius}});
      }
      ReturnObstacles();
      Frames();
      for (const auto& [line, before] : lines) {
        if (!line->ActiveSelf()) continue;
        sawLine = true;
        EXPECT_FLOAT_EQ(line->transform().LocalScale().y, c.line > 0 ? c.line : before.y) << c.score;
      }
      for (const auto& [circle, before] : circles) {
        if (!circle->gameObject().ActiveSelf()) continue;
        sawCircle = true;
        EXPECT_FLOAT_EQ(circle->speed, c.speed > 0 ? static_cast<float>(c.speed) : before.first) << c.score;
        EXPECT_FLOAT_EQ(circle->radius, c.radius > 0 ? c.radius : before.second) << c.score;
      }
    }
    // Without this check, a score at which no line or circle came would pass with nothing
    // compared.
    EXPECT_TRUE(sawLine && sawCircle) << c.score;
  }
}

TEST_F(Spawner, NewPairsAreHardFromEightyOn) {
  for (int score : {79, 80}) {
    manager().score = score;
    std::set<int> pools;
    SpawnManager& sm = spawner();
    for (int frame = 0; frame < 300; ++frame) {
      ReturnObstacles();
      // Counting comes after the return and before the frame, so rings coming back cannot hide a
      // draw: a size that falls across Frames means that pool was used.
      const std::size_t hard = sm.queueRefs[SpawnManager::kHardRingPool].Size();
      const std::size_t easy = sm.queueRefs[SpawnManager::kEasyRingPool].Size();
      Frames();
      if (sm.queueRefs[SpawnManager::kHardRingPool].Size() < hard) pools.insert(SpawnManager::kHardRingPool);
      if (sm.queueRefs[SpawnManager::kEasyRingPool].Size() < easy) pools.insert(SpawnManager::kEasyRingPool);
    }
    // The set must hold exactly one pool, so 79 fails on a single hard pair, 80 on a single easy
    // one, and either on no pair at all.
    EXPECT_EQ(pools, (std::set<int>{score < 80 ? SpawnManager::kEasyRingPool : SpawnManager::kHardRingPool}));
  }
}

TEST_F(Spawner, AWormPlanetSitsOnAnEdgeAndFiresFasterWithTheScore) {
  SpawnManager& sm = spawner();
  ASSERT_TRUE(sm.HasPool(SpawnManager::kWormPlanetPool));
  const float edge = -PlayerController::downPoint.y;
  manager().score = 200;
  std::set<bool> sides;
  for (int frame = 0; frame < 2000 && sides.size() < 2; ++frame) {
    ReturnObstacles();
    Frames();
    for (GameObject* planet : Out(SpawnManager::kWormPlanetPool)) {
      GrenadeLauncher& launcher = *planet->GetComponent<WormPlanet>()->grenadeLauncher;
      const float y = planet->transform().Position().y;
      // A negative y scale turns the planet upside down, which is how one at the top edge hangs.
      const bool hangs = planet->transform().LocalScale().y < 0;
      EXPECT_EQ(launcher.isDownWorm, hangs);
      EXPECT_GE(std::abs(y), edge - 2 - 1e-4f);
      EXPECT_LE(std::abs(y), edge + 1e-4f);
      EXPECT_EQ(y > 0, hangs);
      EXPECT_FLOAT_EQ(launcher.projSpeed, 5);
      sides.insert(hangs);
      sm.EnqueueObj(SpawnManager::kWormPlanetPool, planet);
    }
  }
  EXPECT_EQ(sides.size(), 2u);
  // The scores 39 and 40, and 119 and 120, stand on both sides of a step: 2.2 becomes 3.2 and 4.2
  // becomes 5. At 200 the speed is still 5.
  const std::vector<std::pair<int, float>> speeds = {{0, 2.2f}, {39, 2.2f}, {40, 3.2f}, {119, 4.2f}, {120, 5}, {200, 5}};
  for (const auto& [score, speed] : speeds) EXPECT_FLOAT_EQ(SpawnManager::WormProjectileSpeed(score), speed) << score;
}

TEST_F(Spawner, BadPoolIndexesAndAnEmptyQueueAreLoggedAndIgnored) {
  SpawnManager& sm = spawner();
  ClearCourse();
  const int out = sm._objectsInScene;
  // kPoolCount is one past the last index and -1 one before the first, so both ends of the range
  // are tried and each call logs one error.
  EXPECT_EQ(sm.DequeueObj(SpawnManager::kPoolCount), nullptr);
  sm.EnqueueObj(-1, &bird().gameObject());
  EXPECT_EQ(Log::Count(LogLevel::Error, "IndexOutOfBoundsL: QueueRefs"), 2);
  sm.UpdateNextObstaclesState();
  EXPECT_TRUE(Log::Contains(LogLevel::Info, "NO OBJECTS IN SCENE!"));
  EXPECT_EQ(sm._objectsInScene, out);
}

TEST_F(Spawner, AnObjectHandedBackTwiceIsStoredOnce) {
  SpawnManager& sm = spawner();
  ClearCourse();
  GameObject* line = sm.DequeueObj(SpawnManager::kColorLinePool);
  const std::size_t stored = sm.queueRefs[SpawnManager::kColorLinePool].Size();
  sm.EnqueueObj(SpawnManager::kColorLinePool, line);
  // A second entry in the queue would let two later draws hand out the same object.
  sm.EnqueueObj(SpawnManager::kColorLinePool, line);
  EXPECT_EQ(sm.queueRefs[SpawnManager::kColorLinePool].Size(), stored + 1);
  // The second return must not lower the counter again, or one object would leave it at -1.
  EXPECT_EQ(sm._objectsInScene, 0);
}

}  // namespace
}  // namespace plumora::test
