/*
 * Keeps the playback state of a source and passes changes on to the audio backend under the
 * source's id. Play sets the state, starts the backend and then tells the Audio module; Stop
 * undoes this in the same order, and SetClip, OnDisable and the destructor all go through it.
 * Progress is counted here from the seconds given to Advance, not read back from the backend.
 */
#include "platform/audio/audio_source.h"

#include <cmath>

#include "platform/audio/audio.h"
#include "platform/core/game_object.h"
#include "platform/log/log.h"

namespace plumora {

namespace {
std::uint32_t g_nextSourceId = 1;  // 0 names no source in the recording
}

AudioSource::AudioSource(const AudioSourceDef& def)
    : clip_(def.clip), loop_(def.loop), volume_(Clamp(def.volume, 0, 1)), mute_(def.mute), id_(g_nextSourceId++) {}

AudioSource::~AudioSource() { Stop(); }

void AudioSource::SetClip(const AudioClip* clip) {
  if (clip == clip_) return;
  Stop();
  clip_ = clip;
}

void AudioSource::SetVolume(float volume) {
  volume_ = Clamp(volume, 0, 1);
  if (playing_) Audio::Current()->Backend().SetSourceVolume(id_, Heard());
}

void AudioSource::SetMute(bool mute) {
  mute_ = mute;
  if (playing_) Audio::Current()->Backend().SetSourceVolume(id_, Heard());
}

void AudioSource::Play() {
  Audio* audio = Audio::Current();
  if (audio == nullptr || clip_ == nullptr) return;
  if (!IsActiveAndEnabled()) {
    Log::Warning("audio: cannot play the disabled audio source on \"" + gameObject().Name() + "\"");
    return;
  }
  playing_ = true;
  // Fixed for this playback, so a later SetLoop cannot put Advance and Time out of step with what
  // the backend was told.
  looping_ = loop_;
  paused_ = false;
  time_ = 0;
  audio->Backend().StartSource(id_, *clip_, loop_, Heard(), transform().Position());
  audio->Started(*this);
}

void AudioSource::Stop() {
  // Makes repeated stops harmless: after OnDisable has stopped the source, the destructor does
  // nothing more.
  if (!playing_) return;
  playing_ = false;
  paused_ = false;
  time_ = 0;
  Audio* audio = Audio::Current();
  audio->Backend().StopSource(id_);
  audio->Stopped(*this);
}

void AudioSource::Pause() {
  if (!playing_ || paused_) return;
  paused_ = true;
  // An interrupted source is held at the backend already.
  if (!Audio::Current()->Interrupted()) Audio::Current()->Backend().PauseSource(id_, true);
}

void AudioSource::UnPause() {
  // Only a playing source can be paused, and Play and Stop clear the flag, so no check of playing_
  // is needed. During an interruption only the flag changes.
  if (!paused_) return;
  paused_ = false;
  if (!Audio::Current()->Interrupted()) Audio::Current()->Backend().PauseSource(id_, false);
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::Advance(float seconds) {
  if (paused_) return;
  time_ += seconds;
  // A loop never ends, so playing one needs no length: an effect's is known only once it is
  // made, and a run that plays no sound makes none.
  if (!looping_ && time_ >= clip_->Length()) Stop();
}

// A loop's running time is wrapped to its lap: 23 seconds into a 10-second loop gives 3.
float AudioSource::Time() const {
  if (!playing_ || !looping_) return static_cast<float>(time_);
  const double length = clip_->Length();
  return static_cast<float>(length > 0 ? std::fmod(time_, length) : time_);
}

void AudioSource::PlayClipAtPoint(const AudioClip* clip, Vec3 position, float volume) {
  Audio* audio = Audio::Current();
  if (audio == nullptr || clip == nullptr) return;
  audio->PlayOneShot(*clip, position, volume);
}

}  // namespace plumora
