#pragma once
#include <array>

#include "platform/core/behaviour.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"

namespace plumora {

class AudioClip;
class AudioSource;

/// The game's one audio manager: the music and sound settings (mute flags and volumes, kept
/// in the stored settings), the menu and game music, the looping ship engine, every sound
/// effect and the device's vibration. It lives on an object that survives scene loads; a
/// copy that arrives with a newly loaded scene removes itself.
///
/// The one-shot rule every effect follows: unless sounds are muted, one playback of the
/// clip at the event's world position at the sound volume; muted, nothing at all happens.
class Music : public Behaviour {
 public:
  /// The live audio manager.
  static inline Ref<Music> instance;

  // ---- settings (read from the stored settings on creation) -------------------------------
  /// No sound effects.
  bool soundMute = false;
  /// No music.
  bool musicMute = false;
  /// Volume of every one-shot and of the ship engine, 0 to 1.
  float soundVolume = 1;
  /// Volume of the music, 0 to 1.
  float musicVolume = 1;
  /// Vibration allowed.
  bool vibrate = true;

  // ---- scene-set sources and clips --------------------------------------------------------
  /// The music player (expected to loop).
  Ref<AudioSource> audioSource;
  /// The ship engine player.
  Ref<AudioSource> audioSource_Ship;
  const AudioClip* menuMusic = nullptr;
  const AudioClip* gameMusic = nullptr;
  const AudioClip* ui_sound = nullptr;
  const AudioClip* launch_missile = nullptr;
  const AudioClip* explosion = nullptr;
  const AudioClip* wormDie1 = nullptr;
  const AudioClip* wormDie2 = nullptr;
  const AudioClip* wormLaugh = nullptr;
  const AudioClip* vacuumSfx = nullptr;
  const AudioClip* magnetSfx = nullptr;
  const AudioClip* slowMotionSfx = nullptr;
  const AudioClip* record = nullptr;
  const AudioClip* buyBird_Sfx = nullptr;
  const AudioClip* ShipFly_Sfx = nullptr;
  const AudioClip* ship_arrival_sfx = nullptr;
  const AudioClip* ship_gone_sfx = nullptr;
  const AudioClip* powerUpUpgrade = nullptr;
  /// The rising coin sounds, 0 to 3.
  std::array<const AudioClip*, 4> coin_audio{};

  // ---- coin sequence ---------------------------------------------------------------------
  /// Game time of the last coin sound.
  float lastTimeCoinCollected = 0;
  /// Position in the coin sound sequence, 0 to 3.
  int coinCollectedCounter = 0;
  /// Longest gap between coins that continues the sequence.
  float coinTimeThreshold = 0.4f;

  const AudioClip* flap = nullptr;
  const AudioClip* comboPoint = nullptr;
  const AudioClip* birdOnFireComboScore_Sfx = nullptr;
  const AudioClip* birdOnFireFinalComboScore_Sfx = nullptr;
  const AudioClip* normalPoint = nullptr;
  const AudioClip* burst_sfx = nullptr;
  const AudioClip* blockinBars_IN = nullptr;
  const AudioClip* blockinBars_OUT = nullptr;
  const AudioClip* burstChargeFilled = nullptr;
  const AudioClip* HitEdgeRing_Sfx = nullptr;
  /// Real time of the last worm-death sound.
  float dieDelayTime = 0;

  // ---- effects ---------------------------------------------------------------------------
  /// The one-shot rule for any clip; a missing clip plays nothing.
  void PlayGenericSound(const AudioClip* clip, Vec3 pos);
  void PlayFlap(Vec3 pos);
  void PlayComboPoint(Vec3 pos);
  void PlayNormalPoint(Vec3 pos);
  void PlayExplosion(Vec3 pos);
  void PlayLaunchMissile(Vec3 pos);
  void PlayRecordSound(Vec3 pos);
  void PlaySlowMotion(Vec3 pos);
  void PlayVacuum(Vec3 pos);
  void PlayMagnet(Vec3 pos);
  /// The button click, at the world origin.
  void PlayUISound();
  /// The coin sounds: coins less than `coinTimeThreshold` apart rise through clips 0 to 3
  /// and stay at 3; a longer gap starts again at 0.
  void PlaySound_CoinCollect(Vec3 pos);
  /// One of the two worm-death sounds, at most one per 2 real seconds.
  void PlayWormDie(Vec3 pos);
  /// The worm's laugh, seven times in ten.
  void PlayLaugh(Vec3 pos);

  // ---- music and the ship engine ------------------------------------------------------------
  /// The menu track; one already playing goes on without a restart.
  void PlayMenuMusic();
  /// The game track, always from its beginning.
  void PlayGameMusic();
  void StopMusic();
  /// Starts the ship engine loop, rising from silence over 1 s.
  void PlayShipFly();
  /// Fades the ship engine out over `time` seconds (0 stops it at once).
  void StopShipSfx(float time);

  // ---- settings --------------------------------------------------------------------------
  bool GetSoundMute() const;
  /// Mutes or unmutes the effects and stores "sound".
  void SetSoundMute(bool state);
  bool GetMusicMute() const;
  /// Stores "music"; starting or stopping the music is the caller's part.
  void SetMusicMute(bool state);
  float GetMusicVolume() const;
  /// Sets the music source's volume and stores "musicVolume".
  void SetMusicVolume(float val);
  float GetSoundVolume() const;
  /// Sets the effects' and the ship engine's volume and stores "soundVolume".
  void SetSoundVolume(float val);
  bool GetVibration() const;
  /// Allows or forbids vibration for this session (the settings screen stores it).
  void SetVibration(bool val);
  /// One device vibration, when allowed.
  void VibrateDevice();

 protected:
  void OnCreate() override;

 private:
  /// Starts a fade of the ship engine, ending one still running so that two fades never
  /// fight over the volume.
  void FadeShip(float time, bool fadeOut);

  RoutineId shipFade_{};
};

}  // namespace plumora
