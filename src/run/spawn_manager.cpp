/*
 * Keeps the course ahead of the bird filled: while there is room, a frame tries to place a ship
 * zone, a coin group or an obstacle, and sometimes a worm planet after it. Objects come from one
 * queue per pool index and return through EnqueueObj, which makes room again. Positions form a
 * chain: SetTransform measures distanceX from _lastObject, and a placement then leaves in
 * distanceX the gap for the next one. Obstacles also wait in queueObjectsInScene, in course order,
 * until UpdateNextObstaclesState takes the front one and sets its colours. Start has to run first,
 * since it fills the queues and the spacing.
 */
#include "run/spawn_manager.h"

#include <algorithm>

#include "common/physics_layers.h"
#include "course/color_line.h"
#include "course/course_refs.h"
#include "course/four_circle.h"
#include "course/four_color_line.h"
#include "course/grenade_launcher.h"
#include "course/ring.h"
#include "course/slide_ring.h"
#include "course/worm_planet.h"
#include "platform/core/engine.h"
#include "platform/log/log.h"
#include "platform/random/random.h"
#include "progress/power_up.h"
#include "progress/tutorial.h"
#include "run/game_manager.h"
#include "run/player_controller.h"

namespace plumora {

namespace {

// The first obstacle of a run stands this far ahead of the bird.
constexpr float kFirstObstacleDistance = 10;
constexpr float kStartChance = 0.15f;
// After a coin group its chance starts again low, so coins stay a treat.
constexpr float kCoinChanceAfterGroup = 0.02f;
constexpr float kSlideRingChanceStep = 0.01f;
constexpr float kWormPlanetChance = 0.3f;
constexpr int kWormPlanetScore = 5;
constexpr float kTiltChance = 0.3f;

// Difficulty grows in score bands; at scores below 16, of exactly 30 or of exactly 100 a
// placed obstacle keeps the size it had on its last use.
enum class Band { Keep, Early, Middle, Late };

Band BandOf(int score) {
  if (score >= 16 && score <= 29) return Band::Early;
  if (score >= 31 && score <= 99) return Band::Middle;
  if (score >= 101) return Band::Late;
  return Band::Keep;
}

// Another colour than `c` for the second ring of a pair. The three draws for LightBlue and
// Purple are always made; `upper` takes the colour above c, otherwise the one below.
int OtherColor(int c, bool upper) {
  // The whole-number Random::Range leaves out its upper end: Yellow, the highest colour, draws 0
  // to 2, and Pink, the lowest, draws 1 to 3.
  if (c == static_cast<int>(Colors::Yellow)) return Random::Range(0, 3);
  if (c == static_cast<int>(Colors::Pink)) return Random::Range(1, 4);
  Random::Value();
  // For c = 1 the colour below can only be 0 and the one above is 2 or 3; for c = 2 they are 0 or
  // 1, and 3.
  const int below = Random::Range(0, c);
  const int above = Random::Range(c + 1, 4);
  return upper ? above : below;
}

}  // namespace

void SpawnManager::OnCreate() {
  if (SpawnManager* live = instance.Get(); live != nullptr && live != this) {
    // A second spawner takes its whole game object with it, and `instance` keeps pointing at the
    // first.
    gameObject().GetEngine().Destroy(&gameObject());
    return;
  }
  instance = this;
}

void SpawnManager::Start() {
  _pl = FindPlayer("No player found!");
  // The bird stands in as the last placed object, so the first obstacle is measured from it.
  if (PlayerController* pl = _pl.Get()) _lastObject = &pl->gameObject();

  numObjs = static_cast<int>(poolObjects.size());
  queueRefs.assign(poolObjects.size(), {});
  Engine& engine = gameObject().GetEngine();
  for (int i = 0; i < numObjs; ++i) {
    PoolObject& pool = poolObjects[static_cast<std::size_t>(i)];
    pool.idx = i;
    // The index has to be in the template before the loop below copies it, because EnqueueObj and
    // UpdateNextObstaclesState read it back from the copies.
    pool.SetTemplateID(i);
    // An empty slot keeps its index and an empty queue, so the pools after it do not shift.
    if (!pool.HasTemplate()) continue;
    auto& queue = queueRefs[static_cast<std::size_t>(i)];
    queue.Reserve(static_cast<std::size_t>(std::max(pool.numInstances, 1)));
    for (int n = 0; n < pool.numInstances; ++n) {
      GameObject* copy = engine.Instantiate(pool.template_);
      copy->SetActive(false);
      queue.Push(copy);
    }
  }

  queueObjectsInScene.Clear();
  // A ring pair takes two places; room for every counted object out at once.
  queueObjectsInScene.Reserve(static_cast<std::size_t>(std::max(_objectsToSpawn, 1) + 2));
  // The scene's normal gap is saved before the short first gap replaces it; later placements work
  // out their spacing from copyDistanceX.
  copyDistanceX = distanceX;
  distanceX = kFirstObstacleDistance;
  coinProbability = kStartChance;
  shipProbability = kStartChance;
  // This is added once per obstacle. A record value of 0.1 gives 0.02, which lifts the starting
  // chance of 0.15 to 0.21 after three obstacles.
  coinProbabilityIncrease = PowerUpRecord(EPowerUps::CoinGroupFrequency).CurrentValue() / 5;
  shipProbabilityIncrease = PowerUpRecord(EPowerUps::ShipFrequency).CurrentValue() / 5;
  // A pickup left out when the last run ended is gone with its scene.
  FourCircle::powerUpIsInScene = false;
}

// ---- the spawn decision ---------------------------------------------------------------------

void SpawnManager::Update() {
  // At most one main object and one worm planet are placed per frame, so an empty course fills
  // over several frames. A ring pair counts as two and can take the total one past the limit.
  if (_objectsInScene >= _objectsToSpawn) return;
  const float r1 = Random::Value();
  const float r2 = Random::Value();
  const float r3 = Random::Value();
  // The ship zone is the last pool and is tried before coins. Both wait until the first obstacle
  // has been placed, since that one sets the normal gap and is painted at once.
  if (r1 < shipProbability && !firstColorUpdate && HasPool(numObjs - 1)) {
    PlaceShipZone();
  } else if (r2 < coinProbability && !firstColorUpdate && !notTwoCoinGroupsInARow && HasAllCoinGroupPools()) {
    PlaceCoinGroup();
  } else {
    PlaceObstacle(r3);
  }
  const int score = Score();
  // The chance is drawn only when the pool exists and the score is at least 5. The planet comes
  // after this frame's main object, so it is measured from that one.
  if (HasPool(kWormPlanetPool) && score >= kWormPlanetScore && Random::Value() < kWormPlanetChance) {
    PlaceWormPlanet(score);
  }
}

// Call this after SetTransform: once _lastObject is the new object, its position can no longer be
// measured from the previous one.
void SpawnManager::Place(GameObject& obj) {
  obj.SetActive(true);
  _lastObject = &obj;
}

void SpawnManager::PlaceShipZone() {
  GameObject* obj = DequeueObj(numObjs - 1);
  if (obj == nullptr) return;
  // DequeueObj counted the zone; giving the count back lets obstacles go on being placed while the
  // zone is out.
  --_objectsInScene;
  // The zone is long: room before it, and more after it.
  distanceX += 25;
  SetTransform(*obj, false, true);
  // The gap is rebuilt from copyDistanceX, so the 25 added above does not build up. With a normal
  // gap of 8, the zone stands 33 past the last object and the next object 35 past the zone.
  distanceX = copyDistanceX + 27;
  Place(*obj);
  // A chance of 0 rules out a second zone straight away; it grows again with each obstacle.
  shipProbability = 0;
}

void SpawnManager::PlaceCoinGroup() {
  // Only PlaceObstacle clears this flag, so a ship zone between two coin groups is not enough to
  // allow the second.
  notTwoCoinGroupsInARow = true;
  // The four coin group pools sit just before the ship zone: with 12 pools the draw gives 7 to 10.
  GameObject* obj = DequeueObj(Random::Range(numObjs - 5, numObjs - 1));
  if (obj == nullptr) return;
  --_objectsInScene;
  distanceX += 3;
  SetTransform(*obj, false, true);
  distanceX = copyDistanceX + 3;
  Place(*obj);
  coinProbability = kCoinChanceAfterGroup;
}

void SpawnManager::PlaceObstacle(float r3) {
  notTwoCoinGroupsInARow = false;
  coinProbability += coinProbabilityIncrease;
  shipProbability += shipProbabilityIncrease;

  const float r4 = Random::Value();
  // The slide ring's own chance grows by 0.01 with each obstacle that misses it: after a hit it is
  // 0.02, then 0.03, then 0.04. A hit puts v at 1, past the last threshold below, and starts the
  // count again.
  const float a = sliderRingProbability + kSlideRingChanceStep;
  float v = r3;
  if (r4 < a) {
    sliderRingProbability = kSlideRingChanceStep;
    v = 1;
  } else {
    sliderRingProbability = a;
  }
  // The first obstacle of a run is always a ring pair.
  if (firstColorUpdate) v = 0.5f;

  const int score = Score();
  GameObject* obj = nullptr;
  // Without a forced value the shares are 15% each for the colour line, the four-colour line and
  // the four-circle, 50% for the ring pair and 5% for the slide ring.
  if (v <= 0.15f) {
    obj = PlaceColorLine(score);
  } else if (v <= 0.3f) {
    obj = PlaceFourColorLine();
  } else if (v <= 0.45f) {
    obj = PlaceFourCircle(score);
  } else if (v <= 0.95f) {
    obj = PlaceRingPair();
  } else {
    obj = PlaceSlideRing();
  }
  if (obj == nullptr) return;
  Place(*obj);
  if (firstColorUpdate) {
    // Ship zones and coin groups may come from now on. The first ring pair is painted here, after
    // it has joined the queue, so the bird meets it already coloured.
    firstColorUpdate = false;
    distanceX = copyDistanceX;
    UpdateNextObstaclesState();
  }
}

GameObject* SpawnManager::PlaceColorLine(int score) {
  GameObject* obj = DequeueObj(kColorLinePool);
  if (obj == nullptr) return nullptr;
  SetTransform(*obj, false, true);
  if (auto* line = obj->GetComponent<ColorLine>()) {
    queueObjectsInScene.Push(line);
    switch (BandOf(score)) {
      case Band::Early: line->ChangeLineSize(0.25f); break;
      case Band::Middle: line->ChangeLineSize(0.225f); break;
      case Band::Late: line->ChangeLineSize(0.2f); break;
      case Band::Keep: break;
    }
    line->MakeMovingLine();
  }
  distanceX = copyDistanceX;
  return obj;
}

GameObject* SpawnManager::PlaceFourColorLine() {
  GameObject* obj = DequeueObj(kFourColorLinePool);
  if (obj == nullptr) return nullptr;
  SetTransform(*obj, false, true);
  if (auto* wall = obj->GetComponent<FourColorLine>()) {
    queueObjectsInScene.Push(wall);
    wall->RandomizeColors();
  }
  distanceX = copyDistanceX;
  return obj;
}

GameObject* SpawnManager::PlaceFourCircle(int score) {
  GameObject* obj = DequeueObj(kFourCirclePool);
  if (obj == nullptr) return nullptr;
  // The circle is wide: room before and after it.
  distanceX += 1.25f;
  SetTransform(*obj, false, true);
  if (auto* circle = obj->GetComponent<FourCircle>()) {
    queueObjectsInScene.Push(circle);
    // _lastObject is still the previous object: this is the circle's own x, at mid height.
    const float lastX = _lastObject ? _lastObject->transform().Position().x : 0.0f;
    circle->ChangeCenterPoint({lastX + distanceX, 0, 0});
    switch (BandOf(score)) {
      case Band::Early: circle->ChangeSpeed(20); circle->radius = 2.1f; break;
      case Band::Middle: circle->ChangeSpeed(30); circle->radius = 2.0f; break;
      case Band::Late: circle->ChangeSpeed(40); circle->radius = 1.9f; break;
      case Band::Keep: break;
    }
  }
  distanceX = copyDistanceX + 1.25f;
  return obj;
}

GameObject* SpawnManager::PlaceRingPair() {
  const bool hard = Score() >= kHardRingScore;
  const int pool = hard ? kHardRingPool : kEasyRingPool;
  // Both rings come from the same pool, and the pair is placed only when both are there.
  GameObject* obj1 = DequeueObj(pool);
  GameObject* obj = DequeueObj(pool);
  if (obj1 == nullptr || obj == nullptr) return nullptr;
  SetTransform(*obj1, *obj);
  distanceX = copyDistanceX;
  Ring* top = obj1->GetComponent<Ring>();
  Ring* bottom = obj->GetComponent<Ring>();
  if (top == nullptr || bottom == nullptr) {
    Log::Error("ERROR: No Ring component found. Check if poolObjects contains the Ring object, at index 0.");
    return obj;
  }
  // Each ring knows its partner, so that EnqueueAfterTime can return the two together.
  top->brotherRing = bottom;
  bottom->brotherRing = top;
  top->isHard = hard;
  bottom->isHard = hard;
  // The two go in next to each other because PaintRingPair takes the second straight after the
  // first.
  queueObjectsInScene.Push(top);
  queueObjectsInScene.Push(bottom);
  // The caller's Place switches on only the returned ring, so the other is switched on here. Both
  // share one x, so either can serve as _lastObject.
  obj1->SetActive(true);
  return obj;
}

GameObject* SpawnManager::PlaceSlideRing() {
  GameObject* obj = DequeueObj(kSlideRingPool);
  if (obj == nullptr) return nullptr;
  // The tube starts well before its own x and is long: room before and after it.
  distanceX += 5;
  SetTransform(*obj, false, true);
  distanceX = copyDistanceX + 5;
  if (auto* tube = obj->GetComponent<SlideRing>()) queueObjectsInScene.Push(tube);
  return obj;
}

void SpawnManager::PlaceWormPlanet(int score) {
  // The planet gets 1 to 2 units of extra gap, from which SetTransform takes 2 to 4, so it lands
  // somewhere between 3 units before and level with the normal spot.
  distanceX += Random::Range(1.0f, 2.0f);
  GameObject* obj = DequeueObj(kWormPlanetPool);
  if (obj == nullptr) return;
  --_objectsInScene;
  auto* planet = obj->GetComponent<WormPlanet>();
  GrenadeLauncher* launcher = planet != nullptr ? planet->grenadeLauncher.Get() : nullptr;
  const bool hangs = Random::Value() < 0.5f;
  if (hangs) {
    if (launcher != nullptr) launcher->isDownWorm = true;
    // A hanging planet is mirrored top to bottom. The scale is set to -1, not negated, so a planet
    // already mirrored does not turn back.
    Vec3 scale = obj->transform().LocalScale();
    scale.y = -1;
    obj->transform().SetLocalScale(scale);
  }
  SetTransform(*obj, true, !hangs);
  if (launcher != nullptr) launcher->projSpeed = WormProjectileSpeed(score);
  distanceX = copyDistanceX - Random::Range(1.0f, 2.0f);
  Place(*obj);
}

float SpawnManager::WormProjectileSpeed(int score) {
  // The division is in whole numbers, so speed rises in steps: 2.2 up to score 39, 3.2 from 40,
  // 4.2 from 80, and from 120 the 5.2 is cut to 5.
  return std::clamp(static_cast<float>(score / 40) + 2.2f, 2.0f, 5.0f);
}

// ---- pools ----------------------------------------------------------------------------------

bool SpawnManager::HasPool(int idx) const {
  return idx >= 0 && idx < static_cast<int>(poolObjects.size()) &&
         poolObjects[static_cast<std::size_t>(idx)].HasTemplate();
}

bool SpawnManager::HasAllCoinGroupPools() const {
  for (int idx = numObjs - 5; idx < numObjs - 1; ++idx) {
    if (!HasPool(idx)) return false;
  }
  return numObjs >= 5;
}

// Takes the oldest live copy, counts it as out and returns it switched off, so the caller can move
// and prepare it before it shows. Copies destroyed while stored read as empty and are dropped.
GameObject* SpawnManager::DequeueObj(int idx) {
  if (idx < 0 || idx >= numObjs) {
    Log::Error("IndexOutOfBoundsL: QueueRefs");
    return nullptr;
  }
  auto& queue = queueRefs[static_cast<std::size_t>(idx)];
  GameObject* obj = nullptr;
  while (obj == nullptr && !queue.Empty()) obj = queue.Pop().Get();
  if (obj == nullptr) {
    const PoolObject& pool = poolObjects[static_cast<std::size_t>(idx)];
    if (!pool.HasTemplate()) {
      Log::Error(Log::Format("spawner: pool {0} has no template to copy", idx));
      return nullptr;
    }
    // The pool ran dry: it grows by one copy, which carries the pool index like the rest.
    obj = gameObject().GetEngine().Instantiate(pool.template_);
  }
  ++_objectsInScene;
  obj->SetActive(false);
  return obj;
}

void SpawnManager::EnqueueObj(int idx, GameObject* go) {
  if (idx < 0 || idx >= numObjs) {
    Log::Error("IndexOutOfBoundsL: QueueRefs");
    return;
  }
  if (go == nullptr) return;
  auto& queue = queueRefs[static_cast<std::size_t>(idx)];
  // Two paths may hand back one object (two elements of a circle hit in one step); a
  // second return would store it twice and let two obstacles share it.
  if (queue.Contains(go)) {
    Log::Warning(Log::Format("spawner: {0} is already back in pool {1}", go->Name(), idx));
    return;
  }
  auto* spawnable = go->GetComponent<ISpawnable>();
  if (spawnable != nullptr) spawnable->SetInitialScale();
  // The object's own index decides whether it was counted; the queue index is used only when it
  // has no ISpawnable. Uncounted kinds gave their count back when placed, so lowering it again
  // would let too many obstacles out.
  const int id = spawnable != nullptr ? spawnable->GetObjectID() : idx;
  if (!IsUncounted(id)) --_objectsInScene;
  go->SetActive(false);
  queue.Push(go);
}

// Returns anything but a ring at once. For a ring, the partner goes back now and the ring itself
// only after delayTime, once it has been reset and put on the default layer.
Routine SpawnManager::EnqueueAfterTime(int idx, Ref<GameObject> go, float delayTime) {
  Ref<Ring> ring = go ? go->GetComponent<Ring>() : nullptr;
  if (!ring) {
    EnqueueObj(idx, go.Get());
    co_return;
  }
  if (Ring* brother = ring->brotherRing.Get()) EnqueueObj(idx, &brother->gameObject());
  co_await WaitSeconds{delayTime};
  Ring* r = ring.Get();
  // The ring may be destroyed during the wait, for example with its scene; its handle then reads
  // empty and nothing is stored.
  if (r == nullptr) co_return;
  Ring::ResetDefaultRing(r);
  Ring::ResetDefaultRing(r->brotherRing.Get());
  SetLayerWithChildren(r->gameObject(), kDefaultLayer);
  EnqueueObj(idx, go.Get());
}

// ---- placement ------------------------------------------------------------------------------

void SpawnManager::SetTransform(GameObject& obstacle, bool planet, bool bottom) {
  const float lastX = _lastObject ? _lastObject->transform().Position().x : 0.0f;
  const Vec3 own = obstacle.transform().Position();
  if (!planet) {
    obstacle.transform().SetPosition({lastX + distanceX, own.y, own.z});
    return;
  }
  // A worm planet sits on the bottom edge or hangs from the top edge, up to 2 units in.
  const float d = PlayerController::downPoint.y;
  const float r = Random::Range(0.0f, 2.0f);
  const float s = Random::Range(2.0f, 4.0f);
  // Taking the bottom edge as -5 and r as 1, a sitting planet gets y = -4 and a hanging one y = 4;
  // the top edge is the bottom one mirrored about 0.
  const float y = bottom ? d + r : -d - r;
  obstacle.transform().SetPosition({lastX + distanceX - s, y, own.z});
}

void SpawnManager::SetTransform(GameObject& obstacle1, GameObject& obstacle2) {
  const float lastX = _lastObject ? _lastObject->transform().Position().x : 0.0f;
  const float x = lastX + distanceX;
  // Both rings get the same n, so the pair moves up or down as one and their distance stays maxY -
  // minY. The tilt is drawn for each ring separately, with a 30% chance.
  const float n = Random::Range(minNoiseInY, maxNoiseInY);
  obstacle1.transform().SetPosition({x, maxY + n, obstacle1.transform().Position().z});
  obstacle2.transform().SetPosition({x, minY + n, obstacle2.transform().Position().z});
  for (GameObject* ring : {&obstacle1, &obstacle2}) {
    if (Random::Value() <= kTiltChance) ring->transform().Rotate(Random::Range(minAngle, maxAngle));
  }
}

// ---- painting the next obstacle -------------------------------------------------------------

void SpawnManager::UpdateNextObstaclesState() {
  if (queueObjectsInScene.Empty()) {
    Log::Info("NO OBJECTS IN SCENE!");
    return;
  }
  ISpawnable* s = queueObjectsInScene.Pop().Get();
  // A handle whose obstacle is gone uses up this call, and nothing is painted.
  if (s == nullptr) return;
  lastDequeuedObject = &s->GetSceneObject();
  const int id = s->GetObjectID();
  const PlayerController* pl = _pl.Get();
  // Without a player the obstacle is painted as for colour 0.
  const int c = pl != nullptr ? static_cast<int>(pl->currentColorState) : 0;
  switch (id) {
    case kHardRingPool:
    case kEasyRingPool: PaintRingPair(*s, c, Score()); break;
    case kColorLinePool:
      if (auto* line = dynamic_cast<ColorLine*>(s)) line->ChangeColorState(c);
      break;
    case kFourColorLinePool:
      if (auto* wall = dynamic_cast<FourColorLine*>(s)) wall->RandomizeColors();
      break;
    case kFourCirclePool:
      if (auto* circle = dynamic_cast<FourCircle*>(s)) {
        SetLayerWithChildren(circle->gameObject(), kDefaultLayer);
        circle->RandomizeColors();
      }
      break;
    case kSlideRingPool:
      if (auto* tube = dynamic_cast<SlideRing*>(s)) tube->ChangeColorState(c);
      break;
    default: break;
  }
}

void SpawnManager::PaintRingPair(ISpawnable& first, int c, int score) {
  // An empty queue gives nullptr here, and dynamic_cast passes that on, so a missing partner ends
  // in the same log line as a wrong type.
  ISpawnable* second = queueObjectsInScene.Empty() ? nullptr : queueObjectsInScene.Pop().Get();
  Ring* top = dynamic_cast<Ring*>(&first);
  Ring* bottom = dynamic_cast<Ring*>(second);
  if (top == nullptr || bottom == nullptr) {
    Log::Info("No Ring Component found. Check if ID 0 is for Ring.");
    return;
  }
  float width = 0;
  switch (BandOf(score)) {
    case Band::Early: width = 0.2f; break;
    case Band::Middle: width = 0.185f; break;
    case Band::Late: width = 0.17f; break;
    case Band::Keep: break;
  }
  // Zero stands for Band::Keep: the rings are left at their present size.
  if (width > 0) {
    top->ChangeRingSize(width);
    bottom->ChangeRingSize(width);
  }
  // One ring, chosen at random, takes the bird's colour; the other keeps its own unless
  // that is the same, so the pair never shows one colour twice.
  const bool bottomTakesColor = Random::Range(0, 2) == 1;
  Ring& chosen = bottomTakesColor ? *bottom : *top;
  Ring& other = bottomTakesColor ? *top : *bottom;
  chosen.ChangeColorState(c);
  ShowTutorialArrows(chosen);
  // The tie-break depends on which ring was chosen: a top ring moves to a colour above c and a
  // bottom ring to one below, except where c is Yellow or Pink.
  if (other.currentColorState == chosen.currentColorState) other.ChangeColorState(OtherColor(c, bottomTakesColor));
}

void SpawnManager::ShowTutorialArrows(Ring& ring) {
  // A reference, so the increment at the end reaches the member; hard and easy rings use up
  // separate allowances.
  int& shown = ring.isHard ? tutorialHardCurrent : tutorialEasyCurrent;
  const int budget = ring.isHard ? tutorialHardCount : tutorialEasyCount;
  if (shown >= budget) return;
  // From above only through a hard ring; both ways through an easy one.
  if (Tutorial* tutorial = Tutorial::instance.Get()) tutorial->DisplayLineRing(ring, !ring.isHard);
  ++shown;
}

// Without a game manager the score reads 0, which keeps obstacle sizes unchanged and worm planets
// away.
int SpawnManager::Score() const {
  const GameManager* gm = GameManager::instance.Get();
  return gm != nullptr ? gm->GetScore() : 0;
}

}  // namespace plumora
