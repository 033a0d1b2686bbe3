#pragma once
// How the autopilot decides a flap: what the bird aims for at the obstacle ahead, and
// whether a tap now brings it there better than any later tap or none.
#include <optional>
#include <vector>

#include "platform/core/math.h"

namespace plumora {

class PlayerController;
class SpawnManager;

/// The bird as the autopilot sees it at the start of a frame.
struct BirdState {
  float x = 0;
  float y = 0;
  float vy = 0;
  /// Forward speed, units per second.
  float speed = 0;
  /// The vertical speed a flap sets: the bird's own `jumpValue`.
  float flap = 0;
};

/// Where the bird should be.
struct Aim {
  /// The height to hold (or to be at when crossing).
  float y = 0;
  /// The x where the bird crosses the obstacle; none: just hold the height.
  std::optional<float> crossX;
  /// How far the crossing may stray from `y`; and the crossing's half length along x.
  float tolerance = 0.3f;
  float halfWidth = 0.3f;
  /// Vertical speed of the target, units per second (a gliding gap).
  float targetSpeed = 0;
  float minY = -10;
  float maxY = 10;
  /// A ring's tilt: the rise of its plane per unit of x.
  float slope = 0;
  /// A ring: the crossing is a fall through the plane at `y`, at x = crossX.
  bool dropThrough = false;
  /// A four-circle: the bird keeps this far from its centre until the crossing (0: no circle).
  Vec2 keepOutFrom;
  float keepOut = 0;
  /// A four-circle's arc that the bird meets from above or below, flying round the circle.
  bool roundCircle = false;
};

/// A round thing that kills at a touch: where it is, how it moves and how near the bird's
/// centre may come (its radius and the bird's).
struct Hazard {
  Vec2 at;
  Vec2 velocity;
  float reach = 0;
};

/// The aim for a ring at `at` of width (scale x) `width` turned `rotation` degrees: down
/// through its opening, clear of its rims.
Aim RingAimAt(Vec3 at, float width, float rotation);

/// What the bird aims for now; none when nothing is ahead.
std::optional<Aim> AimAhead(const PlayerController& bird, const BirdState& state, SpawnManager& spawner);

/// Whether to tap this frame to reach `aim`.
bool ShouldTap(const BirdState& state, const Aim& aim);

/// The tap decision `tap`, turned round when it alone runs the bird into a hazard soon.
bool AvoidHazards(const BirdState& state, bool tap, const std::vector<Hazard>& hazards);

}  // namespace plumora
