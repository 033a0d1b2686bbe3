/*
 * Passes a vibration request to the current audio module's backend, if any.
 */
#include "platform/audio/vibration.h"

#include "platform/audio/audio.h"

namespace plumora {

void Vibration::Vibrate() {
  if (Audio* audio = Audio::Current()) audio->Backend().Vibrate();
}

}  // namespace plumora
