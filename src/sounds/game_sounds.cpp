/*
 * Passes the effect and music recipe tables to the clip registry, once per process.
 */
#include "sounds/game_sounds.h"

namespace plumora {

void RegisterGameSounds() {
  static const bool registered = [] {
    // A function-local static is initialised once, even with concurrent callers, so repeat calls
    // skip both registrations.
    AudioClips::Register(SoundEffectRecipes());
    AudioClips::Register(MusicRecipes());
    return true;
  }();
  (void)registered;
}

}  // namespace plumora
