#pragma once
#include "platform/core/behaviour.h"
#include "platform/core/handle.h"

namespace plumora {

class Image;

/// Shows the bought levels on the run's screen: the slow-motion button's icon is the picture
/// of the slow-motion length's level, and the burst gauge's front badge that of the burst
/// power's level, so an upgrade from the menu is seen where it is used.
class PowerUpSetSprites : public Behaviour {
 public:
  /// The front of the burst gauge (scene-set).
  Ref<Image> burstFrontImage;
  /// The slow-motion button's icon (scene-set).
  Ref<Image> slowMotionImage;

 protected:
  void Start() override;
};

}  // namespace plumora
