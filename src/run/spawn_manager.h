#pragma once
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/handle.h"
#include "platform/routine/routine.h"
#include "run/fifo_queue.h"
#include "run/i_spawnable.h"
#include "run/pool_object.h"

namespace plumora {

class GameObject;
class PlayerController;
class Ring;

/// The spawner of the endless run, on the object tagged "Managers". It owns one pool per
/// course-object template, decides once per frame what comes next while fewer than
/// `_objectsToSpawn` counted objects are out (an obstacle, a coin group or a ship zone,
/// sometimes a worm planet on top), places it `distanceX` after the last placed object
/// and takes objects back when they have served. Obstacles wait in `queueObjectsInScene`
/// until the bird changes colour; then the oldest is painted so the new colour can pass.
///
/// Pools in their fixed order: 0 hard ring, 1 colour line, 2 four-colour line,
/// 3 four-circle, 4 easy ring, 5 slide ring, 6 worm planet, 7 to 10 the coin groups,
/// 11 ship zone. Pools 0 to 5 are counted in `_objectsInScene`; the last six are not.
/// A pool without a template is left out of the decisions (its draws are still made, so
/// the random sequence does not depend on which templates a scene has).
///
/// No course object is created or destroyed in play: each pool copies its template
/// `numInstances` times at the first frame and reuses the copies first in, first out. A
/// pool that runs dry grows by one copy; pools never shrink.
class SpawnManager : public Behaviour {
 public:
  /// The fixed pool indexes.
  static constexpr int kHardRingPool = 0;
  static constexpr int kColorLinePool = 1;
  static constexpr int kFourColorLinePool = 2;
  static constexpr int kFourCirclePool = 3;
  static constexpr int kEasyRingPool = 4;
  static constexpr int kSlideRingPool = 5;
  static constexpr int kWormPlanetPool = 6;
  /// How many pools the spawner is built for.
  static constexpr int kPoolCount = 12;
  /// New ring pairs are hard from this score on.
  static constexpr int kHardRingScore = 80;

  /// The live spawner, registered on creation.
  static inline Ref<SpawnManager> instance;

  /// Horizontal gap from the last placed object to the next one (scene-set; the first
  /// obstacle of a run is always 10 units ahead of the bird).
  float distanceX = 0;
  /// The regular gap: the scene-set `distanceX`, taken at the first frame.
  float copyDistanceX = 0;
  /// Chance of a coin group at the next decision.
  float coinProbability = 0.15f;
  /// Chance of a ship zone at the next decision.
  float shipProbability = 0.15f;
  /// Growth of the two chances per obstacle, from the power-ups at the first frame.
  float coinProbabilityIncrease = 0;
  float shipProbabilityIncrease = 0;
  /// Growing chance that the next obstacle is a slide ring.
  float sliderRingProbability = 0;
  /// Base heights of the lower and the upper ring of a pair (scene-set).
  float minY = 0;
  float maxY = 0;
  /// Range of the vertical offset a ring pair shares (scene-set).
  float minNoiseInY = 0;
  float maxNoiseInY = 0;
  /// Range of the tilt in degrees given to some rings (scene-set).
  float minAngle = 0;
  float maxAngle = 0;
  /// Obstacles placed but not yet painted for the bird, oldest first.
  FifoQueue<Ref<ISpawnable>> queueObjectsInScene;
  /// The obstacle most recently taken from that queue: the one the bird is flying
  /// towards (a revive puts the bird back before it).
  Ref<GameObject> lastDequeuedObject;
  /// Cap on counted objects out at once (scene-set).
  int _objectsToSpawn = 0;
  /// The object placed last; the next one is placed relative to it.
  Ref<GameObject> _lastObject;
  /// Counted objects taken from the pools and not yet returned.
  int _objectsInScene = 0;
  Ref<PlayerController> _pl;
  /// The first obstacle of the run is still to come.
  bool firstColorUpdate = true;
  /// How many easy and hard rings of a run show the tutorial arrows, and how many did.
  int tutorialEasyCount = 3;
  int tutorialHardCount = 3;
  int tutorialHardCurrent = 0;
  int tutorialEasyCurrent = 0;
  /// The last decision placed a coin group.
  bool notTwoCoinGroupsInARow = false;
  /// The pools' templates in their fixed order (scene-set).
  std::vector<PoolObject> poolObjects;
  /// Number of pools.
  int numObjs = 0;
  /// The stored, inactive copies of each pool.
  std::vector<FifoQueue<Ref<GameObject>>> queueRefs;

  /// Returns `go` to pool `idx`: back to its stored shape, deactivated, queued. Called by
  /// each course object when it has served. An object that is already back is left alone.
  void EnqueueObj(int idx, GameObject* go);
  /// Timed routine, started by a scored ring on itself: returns the ring's brother at
  /// once, and the ring, reset and back on the default layer, `delayTime` scaled seconds
  /// later.
  Routine EnqueueAfterTime(int idx, Ref<GameObject> go, float delayTime);
  /// Takes an object from pool `idx` (a new copy when the pool is empty), deactivated.
  GameObject* DequeueObj(int idx);
  /// Paints the oldest queued obstacle so that the bird's colour can pass it.
  void UpdateNextObstaclesState();
  /// Places `obstacle` `distanceX` after the last object: at its own height, or, for a
  /// worm planet (`planet`), on the bottom edge or hanging from the top edge.
  void SetTransform(GameObject& obstacle, bool planet, bool bottom);
  /// Places a ring pair one above the other `distanceX` after the last object, with a
  /// shared vertical offset and a chance of a tilt for each ring.
  void SetTransform(GameObject& obstacle1, GameObject& obstacle2);

  /// The grenade speed of a worm planet placed at `score`.
  static float WormProjectileSpeed(int score);
  /// True when pool `idx` exists and has a template to copy.
  bool HasPool(int idx) const;

 protected:
  void OnCreate() override;
  void Start() override;
  void Update() override;

 private:
  void PlaceShipZone();
  void PlaceCoinGroup();
  void PlaceObstacle(float r3);
  GameObject* PlaceColorLine(int score);
  GameObject* PlaceFourColorLine();
  GameObject* PlaceFourCircle(int score);
  GameObject* PlaceRingPair();
  GameObject* PlaceSlideRing();
  void PlaceWormPlanet(int score);
  void PaintRingPair(ISpawnable& top, int c, int score);
  void ShowTutorialArrows(Ring& ring);
  bool HasAllCoinGroupPools() const;
  bool IsUncounted(int idx) const { return idx >= numObjs - 6; }
  int Score() const;
  void Place(GameObject& obj);
};

}  // namespace plumora
