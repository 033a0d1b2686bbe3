#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <vector>

#include "app/autopilot.h"
#include "course_guide.h"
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

  // Flies frames of `frameSeconds`, with `pilot` deciding each one before it runs, until
  // `obstacles` have been painted for the bird, the run ends or a generous eight seconds an
  // obstacle have passed; returns the pools of the obstacles met, in order.
  std::vector<int> Fly(const std::function<void()>& pilot, int obstacles, double frameSeconds = kStep) {
    std::vector<int> met;
    const GameObject* last = nullptr;
    const int frames = static_cast<int>(obstacles * 8 / frameSeconds);
    for (int frame = 0; frame < frames && static_cast<int>(met.size()) < obstacles; ++frame) {
      if (manager().gameOver) break;
      pilot();
      Frames(1, frameSeconds);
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
  CourseGuide guide(bird(), spawner());
  const std::vector<int> met = Fly([&guide] { guide.Step(); }, 160);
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

// The course is fair for fingers: the game's autopilot, which only taps the screen as a
// player does, gets through a run's first twenty obstacles of every kind. It flies the
// frames the app gives it, 60 a second, which its taps are timed for.
TEST_F(LongRun, ATapperGetsThroughTheFirstTwentyObstacles) {
  Autopilot autopilot(input());
  const std::vector<int> met = Fly([&autopilot] { autopilot.BeginFrame(); }, 40, 1.0 / 60);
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
