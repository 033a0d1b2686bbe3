#pragma once
#include <array>
#include <memory>
#include <vector>

#include "platform/audio/audio_backend.h"
#include "platform/audio/device_vibrator.h"

struct Mix_Chunk;

namespace plumora {

/// The speakers, through SDL_mixer. Sources get channels of their own (a looping source
/// loops its channel seamlessly); one-shots share the rest, and when all are busy the
/// oldest one-shot gives way. Every library clip is converted for the device when the
/// backend opens, so playing never allocates.
class MixerBackend : public AudioBackend {
 public:
  /// Channels kept for sources: the music, the ship's engine and room to spare.
  static constexpr int kSourceChannels = 8;
  /// Channels for one-shots playing at once.
  static constexpr int kOneShotChannels = 24;

  /// Opens the default audio device; nullptr after one log line when there is none.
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

 private:
  MixerBackend() = default;
  Mix_Chunk* ChunkFor(const AudioClip& clip);
  int ChannelOf(std::uint32_t source) const;

  std::vector<Mix_Chunk*> chunks_;                    // by clip id; nullptr until converted
  std::array<std::uint32_t, kSourceChannels> owners_{};  // the source on each source channel, 0 for none
  DeviceVibrator vibrator_;
  bool toldNoVibrator_ = false;
};

}  // namespace plumora
