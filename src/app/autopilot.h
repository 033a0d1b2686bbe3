#pragma once
// The autopilot of the endless run: it plays a headless run through the same input a
// player has (taps and held fingers on a ScriptedInput), so a run it survives is a run a
// player can survive. It looks at the bird and at the obstacle the bird is flying towards
// and taps for the part of the bird's colour, steers the ship through the open lanes,
// takes the revive when offered and leaves the game-over panel alone.
#include <vector>

#include "app/autopilot_aim.h"
#include "platform/core/module.h"

namespace plumora {

class Button;
class DeadlyRocks;
class GLProjectile;
class ScriptedInput;
class ShipZone;

/// The lists the autopilot fills while it looks around, kept from frame to frame so a frame
/// of play costs no allocation.
struct AutopilotSightings {
  std::vector<Button*> buttons;
  std::vector<ShipZone*> zones;
  std::vector<DeadlyRocks*> rocks;
  std::vector<GLProjectile*> grenades;
  std::vector<Hazard> hazards;
};

/// Add it before the Input module: its BeginFrame queues the frame's taps, which Input
/// samples right after, so the bird reads them in the same frame.
class Autopilot : public EngineModule {
 public:
  explicit Autopilot(ScriptedInput& input);

  void BeginFrame() override;

 private:
  ScriptedInput& input_;
  /// The ship's steering finger is down.
  bool holding_ = false;
  AutopilotSightings seen_;
};

}  // namespace plumora
