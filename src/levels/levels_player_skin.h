#pragma once
#include <string>

#include "platform/core/behaviour.h"
#include "platform/core/handle.h"

namespace plumora {

class SpriteRenderer;

/// Dresses the level bird in the selected skin when it is created.
class Levels_PlayerSkin : public Behaviour {
 public:
  Ref<SpriteRenderer> completeBody;
  Ref<SpriteRenderer> wingF;
  Ref<SpriteRenderer> wingB;
  /// The wing picture of a skin without wings of its own.
  std::string defaulWings;

  /// The body shows the skin's picture; the wings the skin's, or `defaulWings`.
  void UpdatePlayerSkin();

 protected:
  void OnCreate() override { UpdatePlayerSkin(); }
};

}  // namespace plumora
