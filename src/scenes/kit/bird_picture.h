#pragma once
// The bird drawn with UI images, as the run draws it in the world: the back wing behind the
// body, the front wing over it, both tinted by the bird's colour and turning about their
// shoulders. Menus and tutorials show it; it can wear the skin the player chose.
#include <string>

#include "common/theme.h"
#include "scenes/kit/layout.h"

namespace plumora {

class Image;

namespace kit {

/// The bird's picture: where it goes, the wings' colour, and whether it wears the selected
/// skin (at its first frame) or the classic one.
struct BirdPictureDef {
  std::string name;
  /// The body picture's box; the wings stand out of it to the left.
  RectTransformDef place = At(kCentre, {}, Square(240));
  Color wings = GetTheme().Of(Colors::Pink);
  bool wearsSelectedSkin = true;
};

/// The images of a bird picture: under its root, "leftWing" (the back wing), "completeBody"
/// and "rightWing" (the front wing), named after the fields of the dresser that fills them.
struct BirdPicture {
  Image* body = nullptr;
  Image* backWing = nullptr;
  Image* frontWing = nullptr;
};

BirdPicture AddBirdPicture(Transform& parent, const BirdPictureDef& def);

}  // namespace kit
}  // namespace plumora
