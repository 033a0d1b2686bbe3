#pragma once
// The "Game" scene with an empty course, for the coins, pickups, hazards and scenery: course
// objects come from their pools where a test puts them, and the bird can glide level (no
// gravity) at its forward speed through them.
#include <string_view>

#include "course_scene.h"

namespace plumora::test {

class PickupScene : public CourseScene {
 protected:
  /// Clears the course; the bird glides level from the origin.
  void SetUp() override;

  /// An object of pool `pool`, placed at `at` and switched on as the spawner places it.
  GameObject& Place(int pool, Vec3 at);
  /// The bird glides level at height `y` from `x`, at its forward speed.
  void Glide(float x, float y);
  /// Switches off a formation's magnet pickup and rare bonus, whose own rolls and bobbing
  /// would otherwise decide what a test collects.
  void HideBonuses(GameObject& group);
  /// Puts the coin-magnet frequency at upgrade `level` (0.5, 0.75, 1).
  void SetMagnetLevel(int level);
  /// One-shots of the four rising coin sounds together.
  int CoinSounds() const;
  /// Coins counted for this run.
  int RunCoins();
  /// The bird's x.
  float BirdX();
  /// Runs frames until the bird's x passes `x`.
  void FlyPast(float x);
};

}  // namespace plumora::test
