#pragma once
#include "platform/core/behaviour.h"
#include "platform/core/handle.h"

namespace plumora {

class Image;

/// Dresses a bird picture made of UI images in the selected skin at its first frame: the
/// whole bird with the skin's wings (`homepage`, the menu's bird), or the skin's dead-bird
/// picture. A skin without wings leaves the wing images as they are.
class PlayerSkinHome : public Behaviour {
 public:
  /// True for the whole bird with wings, false for the dead-bird picture.
  bool homepage = true;
  Ref<Image> completeBody;
  Ref<Image> completeDeadBody;
  Ref<Image> leftWing;
  Ref<Image> rightWing;

  /// Shows the skin the stored "selectedSkin" names.
  void UpdatePlayerSkin();

 protected:
  void Start() override;
};

}  // namespace plumora
