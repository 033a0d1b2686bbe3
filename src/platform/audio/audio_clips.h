#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "platform/audio/audio_clip.h"

namespace plumora {

/// How one clip is made: its name and the function that synthesises its PCM (16-bit
/// interleaved stereo at AudioClip::kSampleRate).
struct ClipRecipe {
  const char* name;
  std::vector<std::int16_t> (*build)();
  /// Takes long enough (a music loop) to be made on a worker beside the quick ones.
  bool slow = false;
};

/// The clip registry: the game registers its recipes, and every registered clip is
/// synthesised once, on the first use after its registration, and kept for the life of
/// the process. Scenes pick clips by name ("flap", "menuMusic", ...); the registry knows
/// no game content itself.
class AudioClips {
 public:
  /// Adds recipes (kept by reference: pass a table that lives as long as the program).
  /// Registering after clips were made synthesises the new ones at their first use.
  /// @warning Each name once; registering one again is a mistake.
  static void Register(std::span<const ClipRecipe> recipes);
  /// The clip called `name`.
  /// @warning The name must be registered; a scene naming another is a mistake.
  static const AudioClip& Get(std::string_view name);
  /// Every registered clip, in the order of registration.
  static const std::vector<std::unique_ptr<AudioClip>>& All();
  /// Synthesises every registered clip afresh (the registry keeps its own set).
  static std::vector<std::unique_ptr<AudioClip>> Build();
};

}  // namespace plumora
