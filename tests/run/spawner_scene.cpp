#include "spawner_scene.h"

#include "platform/core/engine.h"
#include "run/spawn_manager.h"

namespace plumora::test {

Template StandInTemplate() {
  return Template("StandIn", [](GameObject& root) { root.AddComponent<StandIn>(); });
}

void SpawnerScene::SetUp() {
  // The list is static and outlives each test.
  StandIn::placed.clear();
  RunScene::SetUp();
}

SpawnManager& SpawnerScene::spawner() {
  SpawnManager* sm = SpawnManager::instance.Get();
  EXPECT_NE(sm, nullptr);
  return *sm;
}

void SpawnerScene::UseStandIns(int first, int last) {
  SpawnManager& sm = spawner();
  for (int i = first; i <= last; ++i) {
    PoolObject& pool = sm.poolObjects[static_cast<std::size_t>(i)];
    pool.template_ = StandInTemplate();
    pool.SetTemplateID(i);
    sm.queueRefs[static_cast<std::size_t>(i)].Clear();
  }
}

std::vector<GameObject*> SpawnerScene::Out(int pool) {
  std::vector<ISpawnable*> all;
  engine().FindObjectsOfType(all);
  std::vector<GameObject*> out;
  for (ISpawnable* s : all) {
    if (s->GetObjectID() == pool) out.push_back(&s->GetSceneObject());
  }
  return out;
}

void SpawnerScene::ClearCourse() {
  // A target of 0 stops new obstacles. The next frame gives those placed last their first frame,
  // since ReturnObstacles passes over objects that have not started.
  spawner()._objectsToSpawn = 0;
  Frames();
  ReturnObstacles();
}

void SpawnerScene::ReturnObstacles() {
  SpawnManager& sm = spawner();
  std::vector<ISpawnable*> all;
  engine().FindObjectsOfType(all);
  for (ISpawnable* s : all) {
    const bool counted = s->GetObjectID() >= SpawnManager::kHardRingPool && s->GetObjectID() <= SpawnManager::kSlideRingPool;
    if (counted && dynamic_cast<Behaviour*>(s)->HasStarted()) sm.EnqueueObj(s->GetObjectID(), &s->GetSceneObject());
  }
  sm.queueObjectsInScene.Clear();
}

}  // namespace plumora::test
