#pragma once
// The autopilot of the endless run: it plays a headless run through the same input a
// player has (taps and held fingers on a ScriptedInput), so a run it survives is a run a
// player can survive. It looks at the bird and at the obstacle the bird is flying towards
// and taps for the part of the bird's colour, steers the ship through the open lanes,
// takes the revive when offered, watches a video ad to its end and closes it (unless an
// input script is there to), and leaves the game-over panel alone.
#include <cstdint>
#include <vector>

#include "app/autopilot_aim.h"
#include "platform/core/engine.h"
#include "platform/core/handle.h"
#include "platform/core/module.h"

namespace plumora {

class Button;
class DeadlyRocks;
class GLProjectile;
class ScriptedInput;
class ShipZone;

/// Every `T` in the scene, active or not. Looking through every object's components each
/// frame would cost the pilot more than the game's own frame, and pools make their copies
/// once, so the list is taken again only when the engine has made objects since; a copy
/// destroyed meanwhile reads as empty through its handle.
template <typename T>
class SceneRoster {
 public:
  /// Calls `visit` with each `T` whose object is active now, in creation order, until it
  /// returns true.
  template <typename Visit>
  void ForEachActive(const Engine& engine, Visit&& visit);

 private:
  std::uint64_t listedAt_ = 0;
  std::vector<T*> found_;
  std::vector<Ref<T>> all_;
};

/// What the autopilot looks at, kept from frame to frame so a frame of play costs no
/// allocation.
struct AutopilotSightings {
  std::vector<Button*> buttons;
  SceneRoster<ShipZone> zones;
  SceneRoster<DeadlyRocks> rocks;
  SceneRoster<GLProjectile> grenades;
  std::vector<Hazard> hazards;
};

template <typename T>
template <typename Visit>
void SceneRoster<T>::ForEachActive(const Engine& engine, Visit&& visit) {
  if (listedAt_ != engine.ObjectsCreated()) {
    listedAt_ = engine.ObjectsCreated();
    found_.clear();
    engine.FindObjectsOfType(found_, true);
    all_.assign(found_.begin(), found_.end());
  }
  for (const Ref<T>& ref : all_) {
    T* t = ref.Get();
    if (t != nullptr && !t->gameObject().IsDestroying() && t->gameObject().ActiveInHierarchy() && visit(*t)) return;
  }
}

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
