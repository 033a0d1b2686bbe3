#pragma once
#include <cstdint>

#include "platform/audio/audio_clip.h"
#include "platform/core/component.h"
#include "platform/core/math.h"

namespace plumora {

/// How an audio source starts out.
struct AudioSourceDef {
  const AudioClip* clip = nullptr;
  bool loop = false;
  float volume = 1;   ///< 0 to 1
  bool mute = false;  ///< plays on, silently
};

/// A player of one clip at a time on a scene object: the music, the ship's engine. It plays
/// in real time (the time scale does not touch it) and stops when its object is
/// deactivated or destroyed. A muted source keeps playing, unheard, and is heard again from
/// where it is once unmuted.
class AudioSource : public Component {
 public:
  explicit AudioSource(const AudioSourceDef& def = {});
  /// A source freed while playing (one that never went live gets no OnDisable) stops.
  ~AudioSource() override;

  const AudioClip* Clip() const { return clip_; }
  /// Changing the clip stops the source.
  void SetClip(const AudioClip* clip);
  bool Loop() const { return loop_; }
  /// Takes effect at the next Play.
  void SetLoop(bool loop) { loop_ = loop; }
  float Volume() const { return volume_; }
  /// Clamped to [0, 1]; a playing source changes at once (fades call this every frame).
  void SetVolume(float volume);
  bool Mute() const { return mute_; }
  void SetMute(bool mute);

  /// Plays the clip from its start (a playing or paused source starts again). Needs an
  /// enabled source on an active object, a clip and an audio module.
  void Play();
  void Stop();
  /// Holds a playing source where it is; UnPause carries on from there.
  void Pause();
  void UnPause();
  /// Playing, and not paused.
  bool IsPlaying() const { return playing_ && !paused_; }
  /// Seconds into the clip.
  float Time() const;

  /// One playback of `clip` at `volume` heard from `position` (the game is 2D, so the
  /// position is kept for the record and does not pan). A missing clip plays nothing.
  static void PlayClipAtPoint(const AudioClip* clip, Vec3 position, float volume = 1);

 protected:
  void OnDisable() override;

 private:
  friend class Audio;
  /// `seconds` of real time have passed.
  void Advance(float seconds);
  float Heard() const { return mute_ ? 0.0f : volume_; }

  const AudioClip* clip_;
  bool loop_;
  float volume_;
  bool mute_;
  std::uint32_t id_;
  bool playing_ = false;
  bool looping_ = false;  // the loop flag as the current playback started
  bool paused_ = false;
  double time_ = 0;  // since the playback started: a loop goes round without its length
};

}  // namespace plumora
