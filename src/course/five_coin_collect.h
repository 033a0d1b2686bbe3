#pragma once
#include "platform/core/behaviour.h"
#include "platform/core/handle.h"

namespace plumora {

class ParticleSystem;

/// The rare bonus worth 5 coins that bobs up and down the screen: each time it arrives
/// with its group it starts at a random height and shows itself only about 3 times in a
/// hundred. It switches itself off a quarter of a second after the bird takes it.
class FiveCoinCollect : public Behaviour {
 public:
  /// Vertical speed in units per second; the first stretch, up to an edge, runs at 2.
  float speed = 2;
  /// Played on pickup (scene-set).
  Ref<ParticleSystem> ps;

  /// Switches the bonus off; runs as a delayed call after a pickup.
  void DisableCoinObject();

 protected:
  void Start() override;
  void OnEnable() override;
  void Update() override;
  void OnTriggerEnter2D(Collider2D& other) override;

 private:
  /// The first-frame work of each use: a random height, then the roll that hides it.
  void Arrive();

  // Its owner shows it again on every reuse, so each reuse arrives anew at its first
  // update; rolling in OnEnable would roll twice, since a group shows its children
  // once while it is put away and again when it is placed.
  bool arrivePending_ = false;
};

}  // namespace plumora
