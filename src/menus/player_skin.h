#pragma once
#include "platform/core/behaviour.h"
#include "platform/core/handle.h"

namespace plumora {

class Sprite;
class SpriteRenderer;

/// Dresses the bird of the endless run in the selected skin when it is created: the body
/// shows the skin's whole-bird picture and both wings the skin's own wings, or the default
/// wings for a skin that has none.
class PlayerSkin : public Behaviour {
 public:
  /// The body (scene-set).
  Ref<SpriteRenderer> completeBody;
  /// The front and the back wing (scene-set).
  Ref<SpriteRenderer> wingF;
  Ref<SpriteRenderer> wingB;
  /// The wing picture of a skin without wings (scene-set).
  const Sprite* defaulWings = nullptr;

  /// Shows the skin the stored "selectedSkin" names.
  void UpdatePlayerSkin();

 protected:
  void OnCreate() override;
};

}  // namespace plumora
