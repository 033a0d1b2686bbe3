#pragma once
#include "platform/core/engine.h"
#include "platform/core/handle.h"

namespace plumora {

/// Creates the managers that outlive scenes, unless they exist already: the progress store
/// with its catalogues, the audio manager with its sources and clips, the power-up table
/// with its pictures, the play statistics, the game services' leaderboard and achievements
/// managers, and the video-ad manager. Every scene that can be the first one calls this from
/// its recipe.
void EnsurePersistentManagers(Engine& engine);

/// What a persistent manager does on creation: the first copy registers itself in
/// `instance`; a later copy's object goes at the end of the step (the copy still runs the
/// rest of its creation, as the first did); either way the object survives scene loads.
template <typename T>
void RegisterPersistentInstance(Ref<T>& instance, T& self) {
  Engine& engine = self.gameObject().GetEngine();
  if (!instance) {
    instance = &self;
  } else if (instance.Get() != &self) {
    engine.Destroy(&self.gameObject());
  }
  engine.DontDestroyOnLoad(self.gameObject());
}

}  // namespace plumora
