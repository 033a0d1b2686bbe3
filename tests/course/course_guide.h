#pragma once
// A guide for scripted long runs on the real course: it takes the autopilot's aim for the
// obstacle ahead and moves the bird's height straight there, at a steady climb and fall,
// so that a run meets every obstacle however well or badly a tapping pilot would fly it.
#include "platform/core/handle.h"

namespace plumora {

class FourCircle;
class GameObject;
class PlayerController;
class Rigidbody2D;
class SpawnManager;
struct Aim;

namespace test {

class CourseGuide {
 public:
  CourseGuide(PlayerController& bird, SpawnManager& spawner);

  /// Sets the bird's height for this frame; call before each frame.
  void Step();

 private:
  /// Where the bird should be now, at `x`, to make `aim`.
  static float Target(const Aim& aim, float x);
  /// Puts the bird onto the arc of its colour when it is close; returns whether it did.
  bool PutOntoArc(FourCircle& circle);
  void MoveTowards(float y);

  PlayerController& bird_;
  Rigidbody2D& body_;
  SpawnManager& spawner_;
  /// The four-circle flown at last: once the bird has met its arc, it keeps its height
  /// until the circle has gone, clear of the other arcs it is flying into.
  Ref<GameObject> circle_;
};

}  // namespace test
}  // namespace plumora
