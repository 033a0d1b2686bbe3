#include "platform/audio/audio.h"

#include <algorithm>

#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/log/assert.h"

namespace plumora {

namespace {
Audio* g_audio = nullptr;
// More sources than this playing at once is unheard of in the game; beyond it the list grows.
constexpr std::size_t kPlayingReserve = 64;
}  // namespace

Audio::Audio(std::unique_ptr<AudioBackend> backend) : backend_(std::move(backend)) {
  PLUMORA_ASSERT(backend_ != nullptr, "Audio needs a backend: a MixerBackend, or a RecordingBackend headless.");
  PLUMORA_ASSERT(g_audio == nullptr, "Only one Audio module may exist at a time; destroy the old engine first.");
  playing_.reserve(kPlayingReserve);
  g_audio = this;
}

// The engine destroys its objects, and so stops every source, before its modules.
Audio::~Audio() { g_audio = nullptr; }

Audio* Audio::Current() { return g_audio; }

void Audio::PlayOneShot(const AudioClip& clip, Vec3 position, float volume) {
  const float v = Clamp(volume, 0, 1);
  if (v <= 0 || interrupted_) return;
  backend_->PlayOneShot(clip, position, v);
}

void Audio::SetInterrupted(bool interrupted) {
  if (interrupted == interrupted_) return;
  interrupted_ = interrupted;
  for (AudioSource* source : playing_) {
    if (!source->paused_) backend_->PauseSource(source->id_, interrupted);
  }
}

void Audio::BeginFrame() {
  backend_->Update();
  if (interrupted_) return;
  const float seconds = Engine::Current().GetClock().UnscaledDeltaTime();
  // Advance may end a source, which removes it from the list: walk from the back.
  for (std::size_t i = playing_.size(); i-- > 0;) playing_[i]->Advance(seconds);
}

void Audio::Started(AudioSource& source) {
  if (std::find(playing_.begin(), playing_.end(), &source) == playing_.end()) playing_.push_back(&source);
  if (interrupted_) backend_->PauseSource(source.id_, true);
}

void Audio::Stopped(AudioSource& source) { std::erase(playing_, &source); }

}  // namespace plumora
