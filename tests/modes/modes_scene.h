#pragma once
// The real "Game" scene with the bird's special modes under the test's hand: the course can
// be cleared, power-up levels bought, a ship zone placed, the bird held at a height, and
// fingers put down, dragged and lifted.
#include "platform/core/math.h"
#include "support/run_scene.h"

namespace plumora {

class ShipZone;
class SpawnManager;
enum class EPowerUps : int;

namespace test {

class ModesScene : public RunScene {
 protected:
  /// The finger the helpers use (taps use their own).
  static constexpr int kFinger = 7;
  /// The ship zone's pool.
  static constexpr int kShipZonePool = 11;

  SpawnManager& spawner();
  /// Stops the spawner and puts every placed course object away, so nothing but what the
  /// test places is out.
  void ClearCourse();
  /// Buys `level` of power-up `which` and starts the run again with it (the power-up table
  /// outlives the scene, as it does when the menu brings it).
  void BuyLevel(EPowerUps which, int level);
  /// Holds the bird at height `y` in every physics step from now on; it still moves along x.
  void Hover(float y);
  /// A ship zone out of its pool, its entry `ahead` units before the bird, nothing in view.
  ShipZone& PlaceShipZone(float ahead);
  /// Puts the bird just before `x` of `zone` (in the zone's own terms), at mid height.
  void PutBirdBefore(const ShipZone& zone, float x);
  Vec3 BirdAt();
  /// A finger goes down at the screen's centre (seen by the next frame), or lifts.
  void Press();
  void Release();
  /// A one-finger swipe of `dx` pixels along x from the screen's centre, over three frames.
  void Swipe(float dx);
  /// Runs frames until the bird is a ship, at most `seconds`.
  void FlyIntoShipMode(double seconds = 3);
};

}  // namespace test
}  // namespace plumora
