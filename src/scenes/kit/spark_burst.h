#pragma once
#include <string>

#include "common/theme.h"
#include "scenes/kit/layout.h"

namespace plumora {

class UISparkBurst;

namespace kit {

/// A burst of star sparks over `place`, for a moment to celebrate over a dialog.
struct SparkBurstDef {
  std::string name;
  RectTransformDef place{};
  int count = 10;
  float sparkSide = 56;
  Color color = GetTheme().spark;
  /// How far the sparks fly, in canvas units.
  float reach = 220;
};
UISparkBurst* AddSparkBurst(Transform& parent, const SparkBurstDef& def);

}  // namespace kit
}  // namespace plumora
