// The spawner's pool table. Each pool index has its own function here, in the fixed order
// of the pools; a pool whose course object this scene does not have yet returns an empty
// PoolObject, which the spawner leaves out of its decisions.
#include "scenes/game/spawner_setup.h"

#include "platform/core/game_object.h"
#include "platform/core/template.h"
#include "platform/log/assert.h"
#include "run/pool_object.h"
#include "run/pooling.h"
#include "run/spawn_manager.h"
#include "scenes/game/coin_templates.h"
#include "scenes/game/course_templates.h"
#include "scenes/game/game_tuning.h"
#include "scenes/game/power_up_templates.h"
#include "scenes/game/worm_planet_template.h"

namespace plumora::game_scene {

using namespace game_tuning;

namespace {

PoolObject Pool(Template tmpl, int copies) { return PoolObject{.template_ = std::move(tmpl), .numInstances = copies}; }

// ---- pools 0 to 5: the obstacles ------------------------------------------------------------
PoolObject HardRingPool() { return Pool(HardRingTemplate(), kRingPoolCopies); }
PoolObject ColorLinePool() { return Pool(ColorLineTemplate(), kObstaclePoolCopies); }
PoolObject FourColorLinePool() { return Pool(FourColorLineTemplate(), kObstaclePoolCopies); }
PoolObject FourCirclePool() { return Pool(FourCircleTemplate(), kObstaclePoolCopies); }
PoolObject EasyRingPool() { return Pool(EasyRingTemplate(), kRingPoolCopies); }
PoolObject SlideRingPool() { return Pool(SlideRingTemplate(), kObstaclePoolCopies); }

// ---- pools 6 to 11: hazards, coins and ship zones -------------------------------------------
PoolObject WormPlanetPool() { return Pool(WormPlanetTemplate(), kWormPlanetPoolCopies); }
/// `kind` 0 to 3: pools 7 to 10.
PoolObject CoinGroupPool(int kind) { return Pool(CoinGroupTemplate(kind), kCoinGroupPoolCopies); }
PoolObject ShipZonePool() { return Pool(ShipZoneTemplate(), kShipZonePoolCopies); }

}  // namespace

void SetUpSpawner(GameObject& managers) {
  auto* spawner = managers.GetComponent<SpawnManager>();
  PLUMORA_ASSERT(spawner != nullptr, "SetUpSpawner needs the SpawnManager on the managers' object.");
  spawner->distanceX = kObstacleGap;
  spawner->_objectsToSpawn = kCourseObjectCap;
  spawner->minY = kRingLowerY;
  spawner->maxY = kRingUpperY;
  spawner->minNoiseInY = kRingNoiseMin;
  spawner->maxNoiseInY = kRingNoiseMax;
  spawner->minAngle = kRingTiltMin;
  spawner->maxAngle = kRingTiltMax;
  spawner->poolObjects = {HardRingPool(),      ColorLinePool(),  FourColorLinePool(), FourCirclePool(),
                          EasyRingPool(),      SlideRingPool(),  WormPlanetPool(),    CoinGroupPool(0),
                          CoinGroupPool(1),    CoinGroupPool(2), CoinGroupPool(3),    ShipZonePool()};
  PLUMORA_ASSERT(spawner->poolObjects.size() == SpawnManager::kPoolCount, "The spawner has twelve pools.");

  auto* pooling = managers.AddComponent<Pooling>();
  pooling->slowMotionPowerUp_Template = SlowMotionPickupTemplate();
}

}  // namespace plumora::game_scene
