#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/audio/audio_backend.h"

namespace plumora {

/// What a recording holds.
enum class AudioEventType { OneShot, SourceStarted, SourceStopped, SourcePaused, SourceResumed, Vibration };

/// One thing the game played (or stopped, or vibrated).
struct AudioEvent {
  AudioEventType type = AudioEventType::OneShot;
  const AudioClip* clip = nullptr;  ///< none for a vibration
  float volume = 0;
  Vec3 position{};
  bool loop = false;
  std::uint32_t source = 0;  ///< the source's id; 0 for one-shots and vibrations
  std::int64_t frame = 0;    ///< the engine's frame count when it happened (0 outside frames)
};

/// The headless backend: plays nothing and records what was heard, for tests and headless
/// runs. A source that starts silent (muted or at volume 0) is not heard, so neither its
/// start nor its stop is recorded. Vibrations are always recorded.
/// The recording keeps the latest kCapacity events; older ones are dropped in halves, so
/// recording never allocates after start-up.
class RecordingBackend : public AudioBackend {
 public:
  static constexpr std::size_t kCapacity = 4096;

  RecordingBackend();

  void PlayOneShot(const AudioClip& clip, Vec3 position, float volume) override;
  void StartSource(std::uint32_t source, const AudioClip& clip, bool loop, float volume, Vec3 position) override;
  void SetSourceVolume(std::uint32_t source, float volume) override;
  void PauseSource(std::uint32_t source, bool paused) override;
  void StopSource(std::uint32_t source) override;
  void Vibrate() override;

  /// The recorded events, oldest first.
  const std::vector<AudioEvent>& Events() const { return events_; }
  /// Recorded events of `type` whose clip is called `clip` (any clip when empty).
  int Count(AudioEventType type, std::string_view clip = {}) const;
  /// The last recorded event of `type`, or nullptr.
  const AudioEvent* Last(AudioEventType type) const;
  void Clear();

 private:
  struct Heard {
    std::uint32_t source;
    const AudioClip* clip;
  };

  void Record(const AudioEvent& event);
  std::vector<Heard>::iterator FindHeard(std::uint32_t source);

  std::vector<AudioEvent> events_;
  std::vector<Heard> heard_;  // sources whose start was recorded and that have not stopped
};

}  // namespace plumora
