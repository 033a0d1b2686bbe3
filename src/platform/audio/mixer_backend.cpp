#include "platform/audio/mixer_backend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "platform/audio/audio_clips.h"
#include "platform/log/log.h"

namespace plumora {

namespace {

constexpr int kOneShotGroup = 1;
// About 23 ms at 44.1 kHz: short enough that a flap is heard with its tap.
constexpr int kDeviceBufferFrames = 1024;

int MixVolume(float volume) { return static_cast<int>(std::lround(Clamp(volume, 0, 1) * MIX_MAX_VOLUME)); }

void PutLe(std::vector<Uint8>& out, Uint32 value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<Uint8>(value >> (8 * i)));
}

// A WAV file image of a clip, which SDL_mixer converts to whatever the device took.
std::vector<Uint8> WavImage(const AudioClip& clip) {
  const auto dataBytes = static_cast<Uint32>(clip.Samples().size() * sizeof(std::int16_t));
  constexpr Uint32 kBlockAlign = AudioClip::kChannels * sizeof(std::int16_t);
  std::vector<Uint8> wav;
  wav.reserve(44 + dataBytes);
  for (char c : std::string("RIFF")) wav.push_back(static_cast<Uint8>(c));
  PutLe(wav, 36 + dataBytes, 4);
  for (char c : std::string("WAVEfmt ")) wav.push_back(static_cast<Uint8>(c));
  PutLe(wav, 16, 4);
  PutLe(wav, 1, 2);  // PCM
  PutLe(wav, AudioClip::kChannels, 2);
  PutLe(wav, AudioClip::kSampleRate, 4);
  PutLe(wav, AudioClip::kSampleRate * kBlockAlign, 4);
  PutLe(wav, kBlockAlign, 2);
  PutLe(wav, 16, 2);
  for (char c : std::string("data")) wav.push_back(static_cast<Uint8>(c));
  PutLe(wav, dataBytes, 4);
  for (std::int16_t s : clip.Samples()) PutLe(wav, static_cast<Uint16>(s), 2);
  return wav;
}

}  // namespace

std::unique_ptr<MixerBackend> MixerBackend::Open() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log::Error(std::string("audio: cannot start SDL audio: ") + SDL_GetError());
    return nullptr;
  }
  if (Mix_OpenAudio(AudioClip::kSampleRate, AUDIO_S16SYS, AudioClip::kChannels, kDeviceBufferFrames) != 0) {
    Log::Error(std::string("audio: cannot open the audio device: ") + Mix_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  Mix_AllocateChannels(kSourceChannels + kOneShotChannels);
  Mix_ReserveChannels(kSourceChannels);
  Mix_GroupChannels(kSourceChannels, kSourceChannels + kOneShotChannels - 1, kOneShotGroup);
  std::unique_ptr<MixerBackend> backend(new MixerBackend());
  for (const auto& clip : AudioClips::All()) backend->ChunkFor(*clip);
  return backend;
}

MixerBackend::~MixerBackend() {
  Mix_HaltChannel(-1);
  for (Mix_Chunk* chunk : chunks_) {
    if (chunk != nullptr) Mix_FreeChunk(chunk);
  }
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* MixerBackend::ChunkFor(const AudioClip& clip) {
  if (clip.Id() >= chunks_.size()) chunks_.resize(clip.Id() + 1, nullptr);
  Mix_Chunk*& chunk = chunks_[clip.Id()];
  if (chunk == nullptr) {
    std::vector<Uint8> wav = WavImage(clip);
    chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1);
    if (chunk == nullptr) Log::Error("audio: cannot convert \"" + clip.Name() + "\": " + Mix_GetError());
  }
  return chunk;
}

int MixerBackend::ChannelOf(std::uint32_t source) const {
  auto owner = std::find(owners_.begin(), owners_.end(), source);
  return owner == owners_.end() ? -1 : static_cast<int>(owner - owners_.begin());
}

void MixerBackend::PlayOneShot(const AudioClip& clip, Vec3 /*position*/, float volume) {
  Mix_Chunk* chunk = ChunkFor(clip);
  if (chunk == nullptr) return;
  int channel = Mix_GroupAvailable(kOneShotGroup);
  if (channel == -1) channel = Mix_GroupOldest(kOneShotGroup);
  if (channel == -1) return;
  Mix_HaltChannel(channel);
  // The volume is set before the start, so the clip's first samples already have it.
  Mix_Volume(channel, MixVolume(volume));
  Mix_PlayChannel(channel, chunk, 0);
}

void MixerBackend::StartSource(std::uint32_t source, const AudioClip& clip, bool loop, float volume,
                               Vec3 /*position*/) {
  Mix_Chunk* chunk = ChunkFor(clip);
  if (chunk == nullptr) return;
  int channel = ChannelOf(source);
  if (channel == -1) channel = ChannelOf(0);
  if (channel == -1) {
    Log::Warning("audio: more than " + std::to_string(kSourceChannels) + " sources at once; \"" + clip.Name() +
                 "\" stays silent");
    return;
  }
  owners_[static_cast<std::size_t>(channel)] = source;
  Mix_HaltChannel(channel);
  Mix_Volume(channel, MixVolume(volume));
  Mix_PlayChannel(channel, chunk, loop ? -1 : 0);
}

void MixerBackend::SetSourceVolume(std::uint32_t source, float volume) {
  const int channel = ChannelOf(source);
  if (channel != -1) Mix_Volume(channel, MixVolume(volume));
}

void MixerBackend::PauseSource(std::uint32_t source, bool paused) {
  const int channel = ChannelOf(source);
  if (channel == -1) return;
  if (paused) {
    Mix_Pause(channel);
  } else {
    Mix_Resume(channel);
  }
}

void MixerBackend::StopSource(std::uint32_t source) {
  const int channel = ChannelOf(source);
  if (channel == -1) return;
  Mix_HaltChannel(channel);
  owners_[static_cast<std::size_t>(channel)] = 0;
}

void MixerBackend::Vibrate() {
  if (vibrator_.Vibrate() || toldNoVibrator_) return;
  toldNoVibrator_ = true;
  Log::Info("audio: no device here can vibrate; vibrations are skipped");
}

}  // namespace plumora
