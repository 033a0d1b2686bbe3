#pragma once

namespace plumora {

/// The shape of a tween between two keys.
enum class Ease {
  Linear,
  EaseIn,       ///< starts slow (quadratic)
  EaseOut,      ///< ends slow (quadratic)
  EaseInOut,    ///< slow at both ends (quadratic)
  EaseOutBack,  ///< overshoots by about 10 % and settles: the bouncy pop of badges and buttons
};

/// Progress `t` in [0, 1] shaped by `ease`; 0 maps to 0 and 1 to 1 (EaseOutBack passes
/// above 1 on the way). `t` outside [0, 1] is clamped.
float Eased(Ease ease, float t);

}  // namespace plumora
