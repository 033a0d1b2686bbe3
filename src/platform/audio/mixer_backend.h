#pragma once
#include <array>
#include <atomic>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/audio/audio_backend.h"
#include "platform/audio/device_vibrator.h"

struct Mix_Chunk;
struct _SDL_AudioStream;

namespace plumora {

namespace synth {
class LoopPlayer;
}

/// The speakers, through SDL_mixer. Sources get channels of their own (a looping source
/// loops its channel seamlessly); one-shots share the rest, and when all are busy the
/// oldest one-shot gives way. Music loops are synthesised as they play, in the mixer's
/// callback, and mixed under the channels as a channel of their own would be. Effects are
/// handed to the mixer as they are, at the device's format (a device that wants another
/// gets a converted copy); a worker makes the clips ahead of their first use where the
/// system can run one, and without it the frames make them a slice at a time, the music
/// loops' starts first (an effect played before its turn is made then). The game never
/// waits for a music loop's start: a loop started before its start is made stays silent
/// until it is, then begins at its start.
class MixerBackend : public AudioBackend {
 public:
  /// Channels kept for sources: the music, the ship's engine and room to spare.
  static constexpr int kSourceChannels = 8;
  /// Channels for one-shots playing at once.
  static constexpr int kOneShotChannels = 24;
  /// Music loops playing at once (each on a source of its own).
  static constexpr int kLoops = 2;

  /// Opens the default audio device; nullptr after one log line when there is none. Where
  /// no worker can run (a page), the device opens after the first frame, or at the first
  /// effect played before that; a device that cannot open then leaves the game silent.
  static std::unique_ptr<MixerBackend> Open();
  ~MixerBackend() override;
  MixerBackend(const MixerBackend&) = delete;
  MixerBackend& operator=(const MixerBackend&) = delete;

  void PlayOneShot(const AudioClip& clip, Vec3 position, float volume) override;
  void StartSource(std::uint32_t source, const AudioClip& clip, bool loop, float volume, Vec3 position) override;
  void SetSourceVolume(std::uint32_t source, float volume) override;
  void PauseSource(std::uint32_t source, bool paused) override;
  void StopSource(std::uint32_t source) override;
  /// The device's vibrator or a controller's rumble; without one, the request is dropped.
  void Vibrate() override;
  /// Without a worker, from the second frame on (so the first is not held up): opens the
  /// device, then makes a slice of the clips, a waiting music loop's start first, and hands
  /// each effect made to the mixer.
  void Update() override;

 private:
  // A music loop on a source.
  struct Loop {
    std::uint32_t source = 0;  // 0: free
    const AudioClip* clip = nullptr;
    std::unique_ptr<synth::LoopPlayer> player;  // kept for the next start of the same clip
    int volume = 0;                             // the mixer's scale, 0 to 128
    bool paused = false;
    bool waiting = false;              // the clip's start is still being made: silent till then
    int framesLeft = -1;               // a loop played once; -1: round and round
    _SDL_AudioStream* convert = nullptr;  // to the device's format when it differs
  };

  MixerBackend() = default;
  /// Opens the device unless it is open or failed to open; whether it is open.
  bool OpenDevice();
  static void MixLoops(void* self, unsigned char* out, int bytes);
  void MixLoop(Loop& loop, unsigned char* out, int bytes);
  Mix_Chunk* ChunkFor(const AudioClip& clip);
  int ChannelOf(std::uint32_t source) const;
  /// The loop playing on `source`, or nullptr (call with `loopLock_` held).
  Loop* LoopOf(std::uint32_t source);
  /// A free slot for `clip`, the one that played it last if free (call with `loopLock_` held).
  Loop* FreeLoopFor(const AudioClip& clip);
  void StartLoop(std::uint32_t source, const AudioClip& clip, bool loop, float volume);
  /// The clip to make next without a worker (a waiting loop first), or nullptr.
  const AudioClip* NextClipToMake();
  /// Ends whatever `source` plays, on a channel or as a loop.
  void Silence(std::uint32_t source);

  std::vector<Mix_Chunk*> chunks_;                       // by clip id; nullptr until first played
  std::array<std::uint32_t, kSourceChannels> owners_{};  // the source on each source channel, 0 for none
  std::array<Loop, kLoops> loops_;
  std::mutex loopLock_;  // the loops, between the game's thread and the mixer's
  std::vector<std::int16_t> rendered_;
  std::vector<unsigned char> converted_;
  bool deviceTakesClips_ = true;  // the device plays 44.1 kHz 16-bit stereo, as the clips are
  int deviceFrequency_ = 0;
  int deviceChannels_ = 0;
  unsigned short deviceFormat_ = 0;
  std::thread worker_;
  std::vector<const AudioClip*> clipsAhead_;  // without a worker: the clips to make, in turn
  bool firstFrame_ = true;
  bool open_ = false;    // the device is open
  bool failed_ = false;  // the device could not be opened (said once)
  std::atomic<bool> stopWorker_{false};
  DeviceVibrator vibrator_;
  bool toldNoVibrator_ = false;
};

}  // namespace plumora
