#include "platform/audio/mixer_backend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <system_error>
#include <utility>

#include "platform/audio/audio_clips.h"
#include "platform/audio/loop_player.h"
#include "platform/log/log.h"

namespace plumora {

namespace {

constexpr int kOneShotGroup = 1;
// About 23 ms at 44.1 kHz: short enough that a flap is heard with its tap.
constexpr int kDeviceBufferFrames = 1024;
// Frames a loop is synthesised in at a time, inside the mixer's callback.
constexpr int kLoopPiece = 1024;
constexpr int kFrameBytes = AudioClip::kChannels * sizeof(std::int16_t);
// Without a worker, a frame makes music for about this long, in pieces of this many frames:
// a sliver of a 60 Hz frame, and every loop ready a second or two after the start.
constexpr double kMakeBudgetSeconds = 0.004;
constexpr int kMakePiece = 2048;
// Clip ids the chunk list has room for from the start (several times the game's clips).
constexpr std::size_t kChunksReserve = 256;

int MixVolume(float volume) { return static_cast<int>(std::lround(Clamp(volume, 0, 1) * MIX_MAX_VOLUME)); }

void PutLe(std::vector<Uint8>& out, Uint32 value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<Uint8>(value >> (8 * i)));
}

// A WAV file image of a clip, which SDL_mixer converts for a device that takes another format.
std::vector<Uint8> WavImage(const AudioClip& clip) {
  const auto dataBytes = static_cast<Uint32>(clip.Samples().size() * sizeof(std::int16_t));
  std::vector<Uint8> wav;
  wav.reserve(44 + dataBytes);
  for (char c : std::string("RIFF")) wav.push_back(static_cast<Uint8>(c));
  PutLe(wav, 36 + dataBytes, 4);
  for (char c : std::string("WAVEfmt ")) wav.push_back(static_cast<Uint8>(c));
  PutLe(wav, 16, 4);
  PutLe(wav, 1, 2);  // PCM
  PutLe(wav, AudioClip::kChannels, 2);
  PutLe(wav, AudioClip::kSampleRate, 4);
  PutLe(wav, AudioClip::kSampleRate * kFrameBytes, 4);
  PutLe(wav, kFrameBytes, 2);
  PutLe(wav, 16, 2);
  for (char c : std::string("data")) wav.push_back(static_cast<Uint8>(c));
  PutLe(wav, dataBytes, 4);
  for (std::int16_t s : clip.Samples()) PutLe(wav, static_cast<Uint16>(s), 2);
  return wav;
}

// Every clip in the order they are made ahead: the music loops first (a scene starts its
// music at once), then the effects in the order they were registered.
std::vector<const AudioClip*> InMakingOrder(std::vector<const AudioClip*> clips) {
  std::stable_partition(clips.begin(), clips.end(), [](const AudioClip* clip) { return clip->IsStreamed(); });
  return clips;
}

// Makes every clip not made yet, in making order, until told to stop.
void MakeAhead(std::vector<const AudioClip*> clips, const std::atomic<bool>& stop) {
  for (const AudioClip* clip : InMakingOrder(std::move(clips))) {
    if (stop.load()) return;
    clip->Make();
  }
}

}  // namespace

std::unique_ptr<MixerBackend> MixerBackend::Open() {
  std::unique_ptr<MixerBackend> backend(new MixerBackend());
  // A clip's first sounding in play takes a chunk, not a longer list as well.
  backend->chunks_.reserve(kChunksReserve);
  try {
    backend->worker_ = std::thread(MakeAhead, AudioClips::All(), std::cref(backend->stopWorker_));
  } catch (const std::system_error&) {
    // No threads here (a browser build): the clips are made over the frames (Update), the
    // music first and then the effects, so play never synthesises an effect on its first
    // sounding; the device opens after the first frame. A page plays no sound before the
    // player's first gesture anyway, and opening its sound (the browser's audio context)
    // takes a while.
    backend->clipsAhead_ = InMakingOrder(AudioClips::All());
    return backend;
  }
  if (!backend->OpenDevice()) return nullptr;
  return backend;
}

bool MixerBackend::OpenDevice() {
  if (open_ || failed_) return open_;
  failed_ = true;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log::Error(std::string("audio: cannot start SDL audio: ") + SDL_GetError());
    return false;
  }
  if (Mix_OpenAudio(AudioClip::kSampleRate, AUDIO_S16SYS, AudioClip::kChannels, kDeviceBufferFrames) != 0) {
    Log::Error(std::string("audio: cannot open the audio device: ") + Mix_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  failed_ = false;
  open_ = true;
  Mix_AllocateChannels(kSourceChannels + kOneShotChannels);
  Mix_ReserveChannels(kSourceChannels);
  Mix_GroupChannels(kSourceChannels, kSourceChannels + kOneShotChannels - 1, kOneShotGroup);
  Mix_QuerySpec(&deviceFrequency_, &deviceFormat_, &deviceChannels_);
  deviceTakesClips_ = deviceFrequency_ == AudioClip::kSampleRate && deviceFormat_ == AUDIO_S16SYS &&
                      deviceChannels_ == AudioClip::kChannels;
  if (!deviceTakesClips_) {
    Log::Info("audio: the device plays " + std::to_string(deviceFrequency_) + " Hz, " +
              std::to_string(deviceChannels_) + " channels; every clip is converted for it");
    for (Loop& loop : loops_) {
      loop.convert = SDL_NewAudioStream(AUDIO_S16SYS, AudioClip::kChannels, AudioClip::kSampleRate, deviceFormat_,
                                        static_cast<Uint8>(deviceChannels_), deviceFrequency_);
    }
  }
  rendered_.resize(static_cast<std::size_t>(kLoopPiece * AudioClip::kChannels));
  Mix_HookMusic(MixLoops, this);
  return true;
}

MixerBackend::~MixerBackend() {
  stopWorker_.store(true);
  if (worker_.joinable()) worker_.join();
  if (open_) {
    Mix_HookMusic(nullptr, nullptr);  // waits for the mixer's callback to be done with the loops
    Mix_HaltChannel(-1);
    for (Mix_Chunk* chunk : chunks_) {
      if (chunk != nullptr) Mix_FreeChunk(chunk);  // the samples stay with their clip
    }
  }
  for (Loop& loop : loops_) {
    if (loop.convert != nullptr) SDL_FreeAudioStream(loop.convert);
  }
  if (open_) {
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
}

// ---- effects on channels --------------------------------------------------------------------

Mix_Chunk* MixerBackend::ChunkFor(const AudioClip& clip) {
  if (clip.Id() >= chunks_.size()) chunks_.resize(clip.Id() + 1, nullptr);
  Mix_Chunk*& chunk = chunks_[clip.Id()];
  if (chunk != nullptr) return chunk;
  const std::vector<std::int16_t>& samples = clip.Samples();  // made now unless made ahead
  if (deviceTakesClips_) {
    // The mixer only reads what it is handed: the clip's own samples, no copy.
    chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(const_cast<std::int16_t*>(samples.data())),
                              static_cast<Uint32>(samples.size() * sizeof(std::int16_t)));
  } else {
    std::vector<Uint8> wav = WavImage(clip);
    chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1);
  }
  if (chunk == nullptr) Log::Error("audio: cannot play \"" + clip.Name() + "\": " + Mix_GetError());
  return chunk;
}

int MixerBackend::ChannelOf(std::uint32_t source) const {
  auto owner = std::find(owners_.begin(), owners_.end(), source);
  return owner == owners_.end() ? -1 : static_cast<int>(owner - owners_.begin());
}

void MixerBackend::PlayOneShot(const AudioClip& clip, Vec3 /*position*/, float volume) {
  if (clip.IsStreamed()) {
    Log::Warning("audio: \"" + clip.Name() + "\" is a music loop; it plays on a source, not as a one-shot");
    return;
  }
  if (!OpenDevice()) return;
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
  Silence(source);
  if (clip.IsStreamed()) {
    StartLoop(source, clip, loop, volume);
    return;
  }
  if (!OpenDevice()) return;
  Mix_Chunk* chunk = ChunkFor(clip);
  if (chunk == nullptr) return;
  const int channel = ChannelOf(0);
  if (channel == -1) {
    Log::Warning("audio: more than " + std::to_string(kSourceChannels) + " sources at once; \"" + clip.Name() +
                 "\" stays silent");
    return;
  }
  owners_[static_cast<std::size_t>(channel)] = source;
  Mix_Volume(channel, MixVolume(volume));
  Mix_PlayChannel(channel, chunk, loop ? -1 : 0);
}

void MixerBackend::SetSourceVolume(std::uint32_t source, float volume) {
  const int channel = ChannelOf(source);
  if (channel != -1) {
    Mix_Volume(channel, MixVolume(volume));
    return;
  }
  std::lock_guard hold(loopLock_);
  if (Loop* loop = LoopOf(source)) loop->volume = MixVolume(volume);
}

void MixerBackend::PauseSource(std::uint32_t source, bool paused) {
  const int channel = ChannelOf(source);
  if (channel != -1) {
    if (paused) {
      Mix_Pause(channel);
    } else {
      Mix_Resume(channel);
    }
    return;
  }
  std::lock_guard hold(loopLock_);
  if (Loop* loop = LoopOf(source)) loop->paused = paused;
}

void MixerBackend::StopSource(std::uint32_t source) { Silence(source); }

void MixerBackend::Silence(std::uint32_t source) {
  if (const int channel = ChannelOf(source); channel != -1) {
    Mix_HaltChannel(channel);
    owners_[static_cast<std::size_t>(channel)] = 0;
  }
  std::lock_guard hold(loopLock_);
  if (Loop* loop = LoopOf(source)) loop->source = 0;
}

// ---- music loops --------------------------------------------------------------------------

MixerBackend::Loop* MixerBackend::LoopOf(std::uint32_t source) {
  auto found = std::find_if(loops_.begin(), loops_.end(), [source](const Loop& l) { return l.source == source; });
  return found == loops_.end() ? nullptr : &*found;
}

MixerBackend::Loop* MixerBackend::FreeLoopFor(const AudioClip& clip) {
  Loop* free = nullptr;
  for (Loop& loop : loops_) {
    if (loop.source != 0) continue;
    if (loop.clip == &clip) return &loop;  // its player is ready to start again
    if (free == nullptr) free = &loop;
  }
  return free;
}

void MixerBackend::StartLoop(std::uint32_t source, const AudioClip& clip, bool loop, float volume) {
  // The score is cheap and made here; its start is not waited for (see Update). A player
  // for a loop the slot has not held is made before taking the lock: the mixer's callback
  // never waits for it.
  const synth::Score& score = clip.LoopScore();
  bool ready = false;
  {
    std::lock_guard hold(loopLock_);
    const Loop* slot = FreeLoopFor(clip);
    ready = slot != nullptr && slot->clip == &clip;
  }
  std::unique_ptr<synth::LoopPlayer> fresh;
  if (!ready) fresh = std::make_unique<synth::LoopPlayer>(score);
  std::lock_guard hold(loopLock_);
  Loop* slot = FreeLoopFor(clip);
  if (slot == nullptr) {
    Log::Warning("audio: more than " + std::to_string(kLoops) + " music loops at once; \"" + clip.Name() +
                 "\" stays silent");
    return;
  }
  if (slot->clip != &clip) {
    if (fresh == nullptr) fresh = std::make_unique<synth::LoopPlayer>(score);
    std::swap(slot->player, fresh);
    slot->clip = &clip;
  }
  slot->waiting = !clip.IsMade();
  if (!slot->waiting) slot->player->Restart(clip.LoopStartState());
  slot->source = source;
  slot->volume = MixVolume(volume);
  slot->paused = false;
  slot->framesLeft = loop ? -1 : slot->player->LoopFrames();
  if (slot->convert != nullptr) SDL_AudioStreamClear(slot->convert);
}

const AudioClip* MixerBackend::NextClipToMake() {
  {
    std::lock_guard hold(loopLock_);
    for (const Loop& loop : loops_) {
      if (loop.source != 0 && loop.waiting && !loop.clip->IsMade()) return loop.clip;
    }
  }
  while (!clipsAhead_.empty() && clipsAhead_.front()->IsMade()) clipsAhead_.erase(clipsAhead_.begin());
  return clipsAhead_.empty() ? nullptr : clipsAhead_.front();
}

void MixerBackend::Update() {
  if (worker_.joinable() || std::exchange(firstFrame_, false)) return;
  const bool open = OpenDevice();
  const Uint64 frequency = SDL_GetPerformanceFrequency();
  const Uint64 until =
      SDL_GetPerformanceCounter() + static_cast<Uint64>(kMakeBudgetSeconds * static_cast<double>(frequency));
  while (const AudioClip* clip = NextClipToMake()) {
    clip->MakeSome(kMakePiece);
    // An effect made is handed to the mixer at once, so its first sounding in play takes nothing.
    if (open && clip->IsMade() && !clip->IsStreamed()) ChunkFor(*clip);
    if (SDL_GetPerformanceCounter() >= until) break;
  }
}

void MixerBackend::MixLoops(void* self, unsigned char* out, int bytes) {
  auto* backend = static_cast<MixerBackend*>(self);
  std::lock_guard hold(backend->loopLock_);
  for (Loop& loop : backend->loops_) {
    if (loop.source == 0 || loop.paused) continue;
    if (loop.waiting) {
      if (!loop.clip->IsMade()) continue;
      loop.player->Restart(loop.clip->LoopStartState());  // made now: it begins
      loop.waiting = false;
    }
    backend->MixLoop(loop, out, bytes);
  }
}

// The mixer mixes its music before the channels, into silence: the loop comes out exactly
// as the same samples on a channel at the same volume would.
void MixerBackend::MixLoop(Loop& loop, unsigned char* out, int bytes) {
  if (loop.convert == nullptr) {
    for (int done = 0; done < bytes && loop.source != 0;) {
      int frames = std::min(kLoopPiece, (bytes - done) / kFrameBytes);
      if (loop.framesLeft >= 0) frames = std::min(frames, loop.framesLeft);
      loop.player->Render(rendered_.data(), frames);
      SDL_MixAudioFormat(out + done, reinterpret_cast<const Uint8*>(rendered_.data()), AUDIO_S16SYS,
                         static_cast<Uint32>(frames * kFrameBytes), loop.volume);
      done += frames * kFrameBytes;
      if (loop.framesLeft >= 0 && (loop.framesLeft -= frames) == 0) loop.source = 0;
    }
    return;
  }
  while (SDL_AudioStreamAvailable(loop.convert) < bytes && loop.source != 0) {
    int frames = kLoopPiece;
    if (loop.framesLeft >= 0) frames = std::min(frames, loop.framesLeft);
    loop.player->Render(rendered_.data(), frames);
    SDL_AudioStreamPut(loop.convert, rendered_.data(), frames * kFrameBytes);
    if (loop.framesLeft >= 0 && (loop.framesLeft -= frames) == 0) SDL_AudioStreamFlush(loop.convert);
    if (loop.framesLeft == 0) break;
  }
  if (converted_.size() < static_cast<std::size_t>(bytes)) converted_.resize(static_cast<std::size_t>(bytes));
  const int got = SDL_AudioStreamGet(loop.convert, converted_.data(), bytes);
  if (got > 0) SDL_MixAudioFormat(out, converted_.data(), deviceFormat_, static_cast<Uint32>(got), loop.volume);
  if (loop.framesLeft == 0 && SDL_AudioStreamAvailable(loop.convert) == 0) loop.source = 0;
}

void MixerBackend::Vibrate() {
  if (vibrator_.Vibrate() || toldNoVibrator_) return;
  toldNoVibrator_ = true;
  Log::Info("audio: no device here can vibrate; vibrations are skipped");
}

}  // namespace plumora
