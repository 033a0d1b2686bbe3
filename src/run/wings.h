#pragma once
#include "platform/core/behaviour.h"

namespace plumora {

/// One of the bird's two wings (a child of the bird tagged "Wings"): a flap flicks it up
/// and it falls back 0.18 s later.
class Wings : public Behaviour {
 public:
  /// The wing's rest rotation in degrees, taken at its first frame.
  float initialWingsRotation = 0;

  /// Turns the wing 50 degrees up and resets it 0.18 scaled seconds later; a second flap
  /// within that time turns it further, and each pending reset restores the rest pose.
  void AnimateWings();
  /// Back to the rest rotation.
  void ResetWings();

 protected:
  void Start() override;
};

}  // namespace plumora
