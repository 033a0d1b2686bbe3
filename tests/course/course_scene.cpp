/*
 * Sets obstacles out by hand in the spawner's own scene. A Place function takes an object from its
 * pool at the wanted spot, queues its component in queueObjectsInScene and activates it last.
 * PaintNext works through that same queue, so ClearCourse has to run first wherever a test wants
 * its own obstacle painted. The bird is steered by writing its position and velocity, and the
 * frames run afterwards do the rest.
 */
#include "course_scene.h"

#include <vector>

#include "course/color_line.h"
#include "course/four_circle.h"
#include "course/four_color_line.h"
#include "course/ring.h"
#include "course/slide_ring.h"
#include "platform/physics/rigidbody.h"
#include "run/i_spawnable.h"
#include "run/player_controller.h"
#include "run/spawn_manager.h"

namespace plumora::test {

SpawnManager& CourseScene::spawner() {
  SpawnManager* sm = SpawnManager::instance.Get();
  EXPECT_NE(sm, nullptr);
  return *sm;
}

// The queue is emptied as well as the scene, since it would otherwise still hold obstacles that
// are back in their pools.
void CourseScene::ClearCourse() {
  SpawnManager& sm = spawner();
  sm._objectsToSpawn = 0;
  std::vector<ISpawnable*> out;
  engine().FindObjectsOfType(out);
  for (ISpawnable* s : out) {
    if (s->GetSceneObject().ActiveSelf()) sm.EnqueueObj(s->GetObjectID(), &s->GetSceneObject());
  }
  while (!sm.queueObjectsInScene.Empty()) sm.queueObjectsInScene.Pop();
}

GameObject& CourseScene::Take(int pool, float x, float y) {
  GameObject* obj = spawner().DequeueObj(pool);
  EXPECT_NE(obj, nullptr);
  obj->transform().SetPosition({x, y, 0});
  return *obj;
}

// Both rings are linked, marked and queued, upper one first, before either is activated. BirdsRing
// and OtherRing depend on the brotherRing links made here.
Ring& CourseScene::PlacePair(bool hard, float x, float topY, float bottomY) {
  const int pool = hard ? SpawnManager::kHardRingPool : SpawnManager::kEasyRingPool;
  GameObject& topObject = Take(pool, x, topY);
  GameObject& bottomObject = Take(pool, x, bottomY);
  Ring& top = *topObject.GetComponent<Ring>();
  Ring& bottom = *bottomObject.GetComponent<Ring>();
  top.brotherRing = &bottom;
  bottom.brotherRing = &top;
  top.isHard = bottom.isHard = hard;
  spawner().queueObjectsInScene.Push(&top);
  spawner().queueObjectsInScene.Push(&bottom);
  topObject.SetActive(true);
  bottomObject.SetActive(true);
  return top;
}

void CourseScene::PaintNext() { spawner().UpdateNextObstaclesState(); }

ColorLine& CourseScene::PlaceColorLine(float x) {
  GameObject& obj = Take(SpawnManager::kColorLinePool, x, 0);
  auto& line = *obj.GetComponent<ColorLine>();
  spawner().queueObjectsInScene.Push(&line);
  obj.SetActive(true);
  return line;
}

FourColorLine& CourseScene::PlaceFourColorLine(float x) {
  GameObject& obj = Take(SpawnManager::kFourColorLinePool, x, 0);
  auto& wall = *obj.GetComponent<FourColorLine>();
  spawner().queueObjectsInScene.Push(&wall);
  obj.SetActive(true);
  return wall;
}

FourCircle& CourseScene::PlaceFourCircle(float x) {
  GameObject& obj = Take(SpawnManager::kFourCirclePool, x, 0);
  auto& circle = *obj.GetComponent<FourCircle>();
  // Take has placed only the transform; the circle is told its centre separately, and the two must
  // agree.
  circle.ChangeCenterPoint({x, 0, 0});
  spawner().queueObjectsInScene.Push(&circle);
  obj.SetActive(true);
  return circle;
}

SlideRing& CourseScene::PlaceSlideRing(float x, float y) {
  GameObject& obj = Take(SpawnManager::kSlideRingPool, x, y);
  auto& tube = *obj.GetComponent<SlideRing>();
  spawner().queueObjectsInScene.Push(&tube);
  obj.SetActive(true);
  return tube;
}

void CourseScene::PutBird(Vec2 position, Vec2 velocity) {
  bird().transform().SetPosition({position.x, position.y, 0});
  bird().move = true;
  body().SetVelocity(velocity);
}

// Each frame starts from the bird's current x with its height reset and its velocity zeroed, so
// gravity cannot build up while the flight forward goes on. Adding 0.5 rounds to the nearest whole
// frame: `seconds` equal to kStep gives 1.5, cut to one frame.
void CourseScene::HoldLevel(float y, double seconds) {
  for (int frame = 0; frame < static_cast<int>(seconds / kStep + 0.5); ++frame) {
    PutBird({BirdX(), y});
    Frames();
  }
}

float CourseScene::BirdX() { return bird().transform().Position().x; }

void CourseScene::DropThrough(const Ring& ring) {
  // Falling at 4 units a second from 0.75 above, the bird reaches the ring's plane 0.15 s
  // later, 0.35 units on: right in the middle of the hole.
  const Vec3 at = ring.transform().Position();
  PutBird({at.x - 0.35f, at.y + 0.75f}, {0, -4});
}

void CourseScene::RiseThrough(const Ring& ring) {
  // Rising at 8 units a second from 0.75 below it clears the plane 0.1 s later and goes
  // on well past the ring.
  const Vec3 at = ring.transform().Position();
  PutBird({at.x - 0.25f, at.y - 0.75f}, {0, 8});
}

// The lower ring is the answer whenever the upper one doesn't match, without a check of its own
// colour, so the pair must be painted first. A colour change of the bird can change the result.
Ring& CourseScene::BirdsRing(Ring& top) {
  Ring& bottom = *top.brotherRing;
  return top.currentColorState == bird().currentColorState ? top : bottom;
}

Ring& CourseScene::OtherRing(Ring& top) {
  Ring& mine = BirdsRing(top);
  // Comparing addresses, not colours, guarantees the ring that BirdsRing did not return.
  return &mine == &top ? *top.brotherRing : top;
}

}  // namespace plumora::test
