#pragma once
// The endless-run bird's flight limits and its ship's push, in one place for the bird and
// for everything that predicts its flight (the autopilot): retuning the bird here retunes
// the prediction with it.
#include "platform/core/math.h"

namespace plumora::bird_flight {

/// The bird's speed limits: it never races backwards or forwards out of the player's
/// control, falls (and climbs as a ship) no faster than the player can react to, and a rim
/// knock cannot spin it.
inline constexpr float kMinVelocityX = -1.5f;
inline constexpr float kMaxVelocityX = 2.4f;
inline constexpr float kMaxVelocityY = 10;
inline constexpr float kMaxAngularVelocity = 140;

/// The ship's own gravity scale: it sinks as soon as the finger lifts.
inline constexpr float kShipGravityScale = 1.5f;
/// The push of a held finger, per physics step.
inline constexpr Vec2 kShipThrust{0, 1100};
/// Forward speed in ship mode (the bird's `shipSpeed` starts at it).
inline constexpr float kShipSpeed = 6;
/// In ship mode the bird stays this far inside the screen's edges.
inline constexpr float kShipEdgeMargin = 1;

}  // namespace plumora::bird_flight
