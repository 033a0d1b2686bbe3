#pragma once
#include "platform/core/math.h"

namespace plumora {

/// Something with a colour an animation may tint or fade: sprite renderers, UI images and
/// texts implement it. An animator's colour and alpha tracks drive the first component on
/// the target object that implements this.
/// @warning Implement it on components only: animators hold targets through `Ref`.
class ColorTarget {
 public:
  virtual ~ColorTarget() = default;
  /// The colour now shown, alpha included.
  virtual Color GetColor() const = 0;
  /// Shows `color` from now on.
  virtual void SetColor(Color color) = 0;
};

}  // namespace plumora
