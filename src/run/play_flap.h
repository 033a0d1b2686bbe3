#pragma once
#include "platform/core/behaviour.h"

namespace plumora {

class AudioClip;

/// Plays the flap sound for animations and decorations (a menu bird flapping on its own).
class PlayFlap : public Behaviour {
 public:
  /// The sound (scene-set).
  const AudioClip* audio_flap = nullptr;

  /// One flap sound at this object's position at full volume; the sound settings are not
  /// consulted.
  void PlayFlapNow();
};

}  // namespace plumora
