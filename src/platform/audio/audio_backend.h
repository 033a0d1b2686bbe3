#pragma once
#include <cstdint>

#include "platform/audio/audio_clip.h"
#include "platform/core/math.h"

namespace plumora {

/// Where the game's sounds go: the speakers (MixerBackend) or, in headless runs, a
/// recording that tests read (RecordingBackend). Sources are named by their id; volumes
/// are in [0, 1], and a source may play at volume 0 (muted, or a fade at its start).
/// @warning A clip must outlive its playback; the library's clips live for the whole run.
class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  /// One playback of `clip` at `volume` (above 0), heard from a world position.
  virtual void PlayOneShot(const AudioClip& clip, Vec3 position, float volume) = 0;
  /// Starts source `source` on `clip` from its beginning, stopping what it played before.
  virtual void StartSource(std::uint32_t source, const AudioClip& clip, bool loop, float volume, Vec3 position) = 0;
  /// A playing source's new volume (fades, mute).
  virtual void SetSourceVolume(std::uint32_t source, float volume) = 0;
  /// Holds or resumes a playing source where it is.
  virtual void PauseSource(std::uint32_t source, bool paused) = 0;
  /// Stops a source; stopping a silent one does nothing.
  virtual void StopSource(std::uint32_t source) = 0;
  /// One short vibration of the device.
  virtual void Vibrate() = 0;
  /// Called at the start of every frame on the game's thread, for work a backend spreads
  /// over frames.
  virtual void Update() {}
};

}  // namespace plumora
