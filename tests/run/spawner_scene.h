#pragma once
// The real "Game" scene for the spawner's tests, with stand-ins that can take the place of
// any pool's course object and note when the spawner places them.
#include <functional>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/template.h"
#include "run/i_spawnable.h"
#include "support/run_scene.h"

namespace plumora {

class SpawnManager;

namespace test {

/// A course object that only carries its pool index and says when it is placed.
class StandIn : public Behaviour, public ISpawnable {
 public:
  /// Pool indexes of stand-ins in the order they were placed (switched on).
  static inline std::vector<int> placed;

  int id = -1;
  int GetObjectID() const override { return id; }
  void SetObjectID(int value) override { id = value; }
  void SetInitialScale() override {}
  GameObject& GetSceneObject() override { return gameObject(); }

 protected:
  void OnEnable() override { placed.push_back(id); }
};

/// A template of one StandIn.
Template StandInTemplate();

class SpawnerScene : public RunScene {
 protected:
  void SetUp() override;

  SpawnManager& spawner();
  /// Pools `first` to `last` copy stand-ins from now on (their stored copies are dropped).
  void UseStandIns(int first, int last);
  /// Every counted course object that is out and has had its first frame goes back to its
  /// pool, as if passed, and the queue of obstacles to paint is emptied.
  void ReturnObstacles();
  /// Stops the spawner and returns everything it has placed.
  void ClearCourse();
  /// The objects of pool `pool` that are out (active).
  std::vector<GameObject*> Out(int pool);
};

}  // namespace test
}  // namespace plumora
