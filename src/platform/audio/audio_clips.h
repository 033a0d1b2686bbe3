#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "platform/audio/audio_clip.h"

namespace plumora {

/// How one clip is made: its name and either the function that synthesises it whole (an
/// effect: 16-bit interleaved stereo at AudioClip::kSampleRate) or the one that writes its
/// score (a music loop, played as it goes).
struct ClipRecipe {
  const char* name;
  std::vector<std::int16_t> (*build)() = nullptr;
  synth::Score (*score)() = nullptr;
};

/// The clip registry: the game registers its recipes and scenes pick clips by name
/// ("flap", "menuMusic", ...). A clip is made when first needed (or ahead, by the sound
/// device's worker) and kept for the life of the process; nothing is made for a run that
/// plays no sound. The registry knows no game content itself.
class AudioClips {
 public:
  /// Adds recipes (kept by reference: pass a table that lives as long as the program).
  /// @warning Each name once; registering one again is a mistake.
  static void Register(std::span<const ClipRecipe> recipes);
  /// The clip called `name` (made or not).
  /// @warning The name must be registered; a scene naming another is a mistake.
  static const AudioClip& Get(std::string_view name);
  /// Every registered clip, in the order of registration.
  static std::vector<const AudioClip*> All();
};

}  // namespace plumora
