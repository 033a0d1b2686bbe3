#pragma once
#include <memory>
#include <string_view>
#include <vector>

#include "platform/audio/audio_clip.h"

namespace plumora {

/// The game's clips, synthesised once on first use (every effect and both music loops, in
/// a fraction of a second) and kept for the life of the process. Scenes pick clips by the
/// names of the audio manager's fields ("flap", "coin_audio_0" .. "coin_audio_3",
/// "menuMusic", ...).
class AudioClips {
 public:
  /// The clip called `name`.
  /// @warning The name must be one of the library's; a scene naming another is a mistake.
  static const AudioClip& Get(std::string_view name);
  /// Every clip, the effects first, then the music.
  static const std::vector<std::unique_ptr<AudioClip>>& All();
  /// Synthesises every clip afresh (the library keeps its own set, built once).
  static std::vector<std::unique_ptr<AudioClip>> Build();
};

}  // namespace plumora
