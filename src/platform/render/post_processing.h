#pragma once
#include <memory>

namespace plumora {

/// The camera's effects. The SDL renderer has no shaders, so bloom is honoured simply: the
/// bright layer (additive pictures and particles) is drawn again into a small picture,
/// smoothed by linear filtering as it is stretched back over the frame, and added to it.
/// A profile is shared data: the bird and the camera hold the same one, and it outlives
/// the scene, so whoever raises the intensity also lowers it again.
struct PostProcessingProfile {
  /// How strongly the bright layer glows; 1 is the normal look, slow motion raises it.
  float bloomIntensity = 1;
  /// The share of the bright layer added back per unit of intensity.
  float bloomStrength = 0.45f;
  /// The bloom picture is this many times smaller than the frame along each side; larger
  /// spreads the glow wider.
  int bloomDownscale = 8;
  bool bloomEnabled = true;

  /// A new shared profile with the default settings.
  static std::shared_ptr<PostProcessingProfile> Create();
};

inline std::shared_ptr<PostProcessingProfile> PostProcessingProfile::Create() {
  return std::make_shared<PostProcessingProfile>();
}

}  // namespace plumora
