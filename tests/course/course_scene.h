#pragma once
// The real "Game" scene with the course under the test's hand: the spawner's random course
// can be cleared and obstacles taken from its pools and set where a test needs them, and
// the bird can be put anywhere with any speed to fly through them under real physics.
#include <vector>

#include "platform/core/math.h"
#include "support/run_scene.h"

namespace plumora {

class ColorLine;
class FourCircle;
class FourColorLine;
class Ring;
class SlideRing;
class SpawnManager;

namespace test {

class CourseScene : public RunScene {
 protected:
  SpawnManager& spawner();
  /// Stops the spawner and sends every course object back to its pool, so that only what
  /// the test places is out.
  void ClearCourse();
  /// A ring pair from the easy or the hard pool at `x`, the upper ring at `topY` and the
  /// lower at `bottomY`, queued as the spawner queues it; returns the upper ring.
  Ring& PlacePair(bool hard, float x, float topY, float bottomY);
  /// Paints the oldest queued obstacle for the bird, as a colour change does.
  void PaintNext();
  ColorLine& PlaceColorLine(float x);
  FourColorLine& PlaceFourColorLine(float x);
  FourCircle& PlaceFourCircle(float x);
  SlideRing& PlaceSlideRing(float x, float y);

  /// Puts the bird at `position` with `velocity`, flying forward.
  void PutBird(Vec2 position, Vec2 velocity = {});
  /// Keeps the bird flying level at height `y` for `seconds`.
  void HoldLevel(float y, double seconds);
  float BirdX();
  /// The bird falls onto the plane of `ring` from above, through the middle of its hole.
  void DropThrough(const Ring& ring);
  /// The bird rises through `ring` from below, through the middle of its hole.
  void RiseThrough(const Ring& ring);
  /// The ring of the pair of `top` that carries the bird's colour, and the other one.
  Ring& BirdsRing(Ring& top);
  Ring& OtherRing(Ring& top);

 private:
  GameObject& Take(int pool, float x, float y);
};

}  // namespace test
}  // namespace plumora
