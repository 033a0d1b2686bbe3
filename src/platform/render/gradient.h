#pragma once
#include <array>
#include <initializer_list>

#include "platform/core/math.h"

namespace plumora {

/// One stop of a gradient: a colour (with alpha) at a time in [0, 1].
struct GradientKey {
  float time = 0;
  Color color{};
};

/// A colour over a span of [0, 1] (a particle's life, a trail's length): a constant, or
/// up to eight stops blended linearly. Fixed size, so copying and evaluating never
/// allocate.
class Gradient {
 public:
  static constexpr int kMaxKeys = 8;

  /// White all along.
  Gradient() noexcept : Gradient(Color{}) {}
  /// `color` all along.
  explicit Gradient(Color color) noexcept;
  /// Stops in ascending time; times outside [0, 1] are clamped.
  /// @warning At most kMaxKeys stops.
  Gradient(std::initializer_list<GradientKey> keys) noexcept;

  /// A constant gradient.
  static Gradient Constant(Color color) { return Gradient(color); }
  /// From `from` at 0 to `to` at 1.
  static Gradient Between(Color from, Color to) { return Gradient({{0, from}, {1, to}}); }

  /// The colour at `t` (clamped to [0, 1]).
  Color Evaluate(float t) const;
  bool IsConstant() const { return count_ == 1; }

 private:
  std::array<GradientKey, kMaxKeys> keys_{};
  int count_ = 1;
};

}  // namespace plumora
