#pragma once
#include "platform/core/behaviour.h"
#include "platform/core/handle.h"

namespace plumora {

class Animator;
class Image;
class PlayerController;

/// The burst gauge of the run's HUD. It fills over the bought recharge time (scaled time,
/// so it stands still while play does and slows in slow motion); when full it makes the
/// bird's burst available and plays its full animation, and the bird empties it after
/// each burst.
class BurstSlider : public Behaviour {
 public:
  /// The bird (scene-set).
  Ref<PlayerController> _pl;
  /// The gauge's animations, driven by "BurstFull" and "BurstEmpty" (scene-set). The full
  /// animation calls PlayChargeFilledSoundEffect.
  Ref<Animator> burstAnimatorFilled;
  /// The gauge; its fill amount (0 to 1) shows the charge (scene-set).
  Ref<Image> burstSlider;
  /// Seconds to fill the gauge.
  float chargeTime = 0;
  /// Seconds charged so far.
  float currentTime = 0;

  /// Empties the gauge; it charges again from 0.
  void ResetFill();
  /// The "charged" sound at the bird, unless sounds are muted.
  void PlayChargeFilledSoundEffect();

 protected:
  void Start() override;
  void Update() override;

 private:
  void SetFill(float amount);
};

}  // namespace plumora
