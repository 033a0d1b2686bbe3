#pragma once
// The game's sounds: every effect and both music loops, as recipes for the synthesiser,
// registered with the clip registry under the names the audio manager's fields carry.
#include <span>

#include "platform/audio/audio_clips.h"

namespace plumora {

/// The one-shot effects and the ship's engine loop.
std::span<const ClipRecipe> SoundEffectRecipes();
/// The two music loops, "menuMusic" and "gameMusic".
std::span<const ClipRecipe> MusicRecipes();
/// Registers the effects and the music with AudioClips, once per process (later calls do
/// nothing). The front end calls it before opening the sound device; every scene that can
/// come first calls it through EnsurePersistentManagers.
void RegisterGameSounds();

}  // namespace plumora
