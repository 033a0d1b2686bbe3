#include <gtest/gtest.h>

#include <map>
#include <set>
#include <vector>

#include "course_pilot.h"
#include "course_scene.h"
#include "platform/core/engine.h"
#include "run/game_manager.h"
#include "run/i_spawnable.h"
#include "run/player_controller.h"
#include "run/spawn_manager.h"

namespace plumora::test {
namespace {

class LongRun : public CourseScene {
 protected:
  void SetUp() override {
    CourseScene::SetUp();
    // Only the obstacles: hazards, coins and ship zones are other tests' business.
    SpawnManager& sm = spawner();
    for (int pool = SpawnManager::kWormPlanetPool; pool < sm.numObjs; ++pool) {
      sm.poolObjects[static_cast<std::size_t>(pool)].template_ = Template{};
    }
  }

  // Flies until `obstacles` have been painted for the bird or the run ends; returns the
  // pools of the obstacles met, in order.
  std::vector<int> Fly(CoursePilot::Mode mode, int obstacles) {
    CoursePilot pilot(mode, bird(), input(), spawner());
    std::vector<int> met;
    const GameObject* last = nullptr;
    for (int frame = 0; frame < obstacles * 400 && static_cast<int>(met.size()) < obstacles; ++frame) {
      if (manager().gameOver) break;
      pilot.Step();
      Frames();
      if (GameObject* next = spawner().lastDequeuedObject.Get(); next != last && next != nullptr) {
        last = next;
        met.push_back(next->GetComponent<ISpawnable>()->GetObjectID());
      }
    }
    return met;
  }

  std::set<const GameObject*> CourseObjects() {
    std::vector<ISpawnable*> all;
    engine().FindObjectsOfType(all, true);
    std::set<const GameObject*> objects;
    for (ISpawnable* s : all) objects.insert(&s->GetSceneObject());
    return objects;
  }
};

TEST_F(LongRun, AScriptedRunMeetsEveryObstacleAndNeverMakesOrDestroysAnObject) {
  const std::set<const GameObject*> course = CourseObjects();
  const std::size_t objects = engine().ObjectCount();
  const std::vector<int> met = Fly(CoursePilot::Mode::Guide, 160);
  ASSERT_FALSE(manager().gameOver) << "died at obstacle " << met.size() << " of pool " << met.back();
  EXPECT_EQ(met.size(), 160u);
  std::map<int, int> byPool;
  for (int pool : met) ++byPool[pool];
  for (int pool = SpawnManager::kHardRingPool; pool <= SpawnManager::kSlideRingPool; ++pool) {
    EXPECT_GT(byPool[pool], 0) << pool;
  }
  EXPECT_EQ(CourseObjects(), course);
  EXPECT_EQ(engine().ObjectCount(), objects);
  EXPECT_GE(manager().score, 160);
}

// The course is fair for fingers: a pilot that only taps, timing each flap by where the
// bird will be, gets through a run's first twenty obstacles of every kind. (It is no
// champion: narrower gaps later on take a better player.)
TEST_F(LongRun, ATapperGetsThroughTheFirstTwentyObstacles) {
  const std::vector<int> met = Fly(CoursePilot::Mode::Tap, 40);
  const auto passed = static_cast<int>(met.size()) - (manager().gameOver ? 1 : 0);
  EXPECT_GE(passed, 20);
  const std::set<int> kinds(met.begin(), met.end());
  for (int pool : {SpawnManager::kColorLinePool, SpawnManager::kFourColorLinePool, SpawnManager::kFourCirclePool,
                   SpawnManager::kEasyRingPool, SpawnManager::kSlideRingPool}) {
    EXPECT_TRUE(kinds.count(pool) > 0) << pool;
  }
}

}  // namespace
}  // namespace plumora::test
