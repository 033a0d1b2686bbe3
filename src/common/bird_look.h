#pragma once
// How a bird is drawn wherever it appears (the run, the gallery, the skin shop): the skin's
// body with two wings of the bird's colour, placed as the art guide (assets/art/README.md)
// says. The wings' shoulder is their picture's centre.
#include "platform/core/math.h"

namespace plumora {

/// World size of a skin's body picture (its round body fills about 0.55 of it).
inline constexpr float kBirdSpriteSize = 0.8f;
/// World size of a wing picture.
inline constexpr float kWingSize = 0.6f;

/// Where one wing sits on the body, and whether it is drawn behind or over it.
struct WingPlacement {
  Vec3 offset{};
  /// Degrees about z.
  float rotation = 0;
  bool overBody = false;
};

/// Behind the body, slightly raised and turned up.
inline constexpr WingPlacement kBackWing{.offset = {-0.06f, 0.10f, 0}, .rotation = 20};
/// Over the body, lower and level.
inline constexpr WingPlacement kFrontWing{.offset = {-0.11f, -0.06f, 0}, .rotation = 0, .overBody = true};

/// The classic bird's pictures: the body of a skin that has none, and the wing of every
/// skin without wings of its own.
inline constexpr const char* kDefaultSkinPicture = "art/skins/classic.svg";
inline constexpr const char* kDefaultWingPicture = "art/bird/wing.svg";

}  // namespace plumora
