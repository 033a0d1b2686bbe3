#pragma once
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/handle.h"

namespace plumora {

class SpriteRenderer;

/// Lights a row of arrows one after the other in a loop: every `timeInterval` seconds the
/// lit arrow dims to `alphaValue` and the next one lights up. Only their opacity changes.
class ArrowsAnimation : public Behaviour {
 public:
  /// The arrows in lighting order (scene-set).
  std::vector<Ref<SpriteRenderer>> arrows;
  /// Seconds per step (scene-set).
  float timeInterval = 0;
  /// Opacity of the arrows that are not lit (scene-set).
  float alphaValue = 0;

 protected:
  void Update() override;

 private:
  float timePassed_ = 0;
  std::size_t idx_ = 0;
};

}  // namespace plumora
