#include "platform/anim/easing.h"

#include "platform/core/math.h"

namespace plumora {

float Eased(Ease ease, float t) {
  t = Clamp(t, 0, 1);
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::EaseIn:
      return t * t;
    case Ease::EaseOut:
      return 1 - (1 - t) * (1 - t);
    case Ease::EaseInOut: {
      if (t < 0.5f) return 2 * t * t;
      float u = -2 * t + 2;
      return 1 - u * u / 2;
    }
    case Ease::EaseOutBack: {
      // The usual "back" overshoot constant: the curve peaks near 1.1 at about t = 0.7.
      constexpr float kOvershoot = 1.70158f;
      float u = t - 1;
      return 1 + (kOvershoot + 1) * u * u * u + kOvershoot * u * u;
    }
  }
  return t;
}

}  // namespace plumora
