/*
 * Hands the scene-set flap clip to AudioSource as a one-off sound where this object stands.
 */
#include "run/play_flap.h"

#include "platform/audio/audio_source.h"
#include "platform/core/transform.h"

namespace plumora {

void PlayFlap::PlayFlapNow() { AudioSource::PlayClipAtPoint(audio_flap, transform().Position(), 1); }

}  // namespace plumora
