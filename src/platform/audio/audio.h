#pragma once
#include <memory>
#include <vector>

#include "platform/audio/audio_backend.h"
#include "platform/core/module.h"

namespace plumora {

class AudioSource;

/// The audio module: hands one-shots and sources to its backend and keeps the playing
/// sources' clocks. Sound runs on real time, so a time scale of 0 (a paused game) does not
/// hold the music. Without an audio module, nothing plays.
/// @warning One audio module at a time (one engine at a time).
class Audio : public EngineModule {
 public:
  explicit Audio(std::unique_ptr<AudioBackend> backend);
  ~Audio() override;
  Audio(const Audio&) = delete;
  Audio& operator=(const Audio&) = delete;

  /// The engine's audio module, or nullptr.
  static Audio* Current();
  AudioBackend& Backend() { return *backend_; }

  /// One playback of `clip` at `volume` (clamped to [0, 1]); silent volumes play nothing.
  void PlayOneShot(const AudioClip& clip, Vec3 position, float volume);

  /// Something else has the speakers (a full-screen ad): every playing source holds where it
  /// is, sources started meanwhile wait, and one-shots are not heard, until `false` gives
  /// the sound back. A source the game paused itself stays paused.
  void SetInterrupted(bool interrupted);
  bool Interrupted() const { return interrupted_; }

  /// Advances the playing sources by the frame's real time (not while interrupted); sources
  /// that reach the end of a clip they do not loop stop.
  void BeginFrame() override;

 private:
  friend class AudioSource;
  void Started(AudioSource& source);
  void Stopped(AudioSource& source);

  std::unique_ptr<AudioBackend> backend_;
  std::vector<AudioSource*> playing_;  // in the order they started; each leaves as it stops
  bool interrupted_ = false;
};

}  // namespace plumora
