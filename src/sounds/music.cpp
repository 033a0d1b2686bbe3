/*
 * Keeps a single audio object alive across scenes and turns game events into playback. OnCreate
 * claims the shared instance and loads the settings that the play methods consult. One-shot
 * effects funnel through PlayGenericSound, which applies mute and volume; coins and worm deaths
 * first consult their own timestamps. Music and the ship engine each own one source whose clip is
 * swapped, and ship starts and stops both pass through FadeShip, which replaces any earlier fade.
 */
#include "sounds/music.h"

#include "common/my_utils.h"
#include "common/settings_keys.h"
#include "platform/audio/audio.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/random/random.h"
#include "platform/storage/stored_settings.h"
#include "platform/time/clock.h"

namespace plumora {

namespace {
/// Worm-death sounds closer together than this blur into noise.
constexpr float kWormDieGap = 2;
}  // namespace

void Music::OnCreate() {
  // A second copy leaves before it touches the instance, the settings or either source.
  if (Music* registered = instance.Get(); registered != nullptr && registered != this) {
    // The manager that is already playing keeps playing, unchanged.
    gameObject().GetEngine().Destroy(&gameObject());
    return;
  }
  instance = this;
  transform().SetParent(nullptr);
  gameObject().GetEngine().DontDestroyOnLoad(gameObject());

  // A stored nonzero value means muted, matching the 1 that the mute setters write.
  musicMute = StoredSettings::Get(keys::music) != 0;
  soundMute = StoredSettings::Get(keys::sound) != 0;
  AudioSource* music = audioSource.Get();
  // With no stored volume, the source's own scene-set level is the fallback, so it must be read
  // before SetVolume below.
  musicVolume =
      StoredSettings::Get(keys::musicVolume, music != nullptr ? music->Volume() : keys::musicVolume.defaultValue);
  soundVolume = StoredSettings::Get(keys::soundVolume);
  if (music != nullptr) music->SetVolume(musicVolume);
  if (AudioSource* ship = audioSource_Ship.Get()) ship->SetVolume(soundVolume);
  vibrate = StoredSettings::Get(keys::vibrate) != 0;
  coinTimeThreshold = 0.4f;
  if (music == nullptr) return;
  if (!musicMute) {
    // The source may already be playing on its own at this point, so a muted start has to stop it.
    music->Play();
  } else if (music->IsPlaying()) {
    music->Stop();
  }
}

// ---- effects ------------------------------------------------------------------------------

void Music::PlayGenericSound(const AudioClip* clip, Vec3 pos) {
  if (soundMute) return;
  AudioSource::PlayClipAtPoint(clip, pos, soundVolume);
}

void Music::PlayFlap(Vec3 pos) { PlayGenericSound(flap, pos); }
void Music::PlayComboPoint(Vec3 pos) { PlayGenericSound(comboPoint, pos); }
void Music::PlayNormalPoint(Vec3 pos) { PlayGenericSound(normalPoint, pos); }
void Music::PlayExplosion(Vec3 pos) { PlayGenericSound(explosion, pos); }
void Music::PlayLaunchMissile(Vec3 pos) { PlayGenericSound(launch_missile, pos); }
void Music::PlayRecordSound(Vec3 pos) { PlayGenericSound(record, pos); }
void Music::PlaySlowMotion(Vec3 pos) { PlayGenericSound(slowMotionSfx, pos); }
void Music::PlayVacuum(Vec3 pos) { PlayGenericSound(vacuumSfx, pos); }
void Music::PlayMagnet(Vec3 pos) { PlayGenericSound(magnetSfx, pos); }
void Music::PlayUISound() { PlayGenericSound(ui_sound, {0, 0, 0}); }

void Music::PlaySound_CoinCollect(Vec3 pos) {
  // Muted coins leave the sequence and its timestamp untouched.
  if (soundMute) return;
  const auto now = static_cast<float>(Time::Elapsed());
  // The gap runs from the previous coin, not from the start of the run: coins at 10.0, 10.3, 10.6,
  // 10.9 and 11.2 play clips 0, 1, 2, 3, 3, and one at 12.0 plays 0 again.
  if (now < lastTimeCoinCollected + coinTimeThreshold) {
    // Checking before the increment caps the counter at 3, the last index of coin_audio.
    if (coinCollectedCounter <= 2) ++coinCollectedCounter;
  } else {
    coinCollectedCounter = 0;
  }
  PlayGenericSound(coin_audio[static_cast<std::size_t>(coinCollectedCounter)], pos);
  lastTimeCoinCollected = now;
}

void Music::PlayWormDie(Vec3 pos) {
  const auto now = static_cast<float>(Time::UnscaledElapsed());
  // After a sound at 10 s, requests at 11.5 and 12 are dropped and one at 12.1 plays. Dropped
  // requests don't move dieDelayTime, so a steady stream of deaths still gets through.
  if (soundMute || now <= dieDelayTime + kWormDieGap) return;
  PlayGenericSound(Random::Range(0.0f, 1.0f) < 0.5f ? wormDie1 : wormDie2, pos);
  dieDelayTime = now;
}

void Music::PlayLaugh(Vec3 pos) {
  if (soundMute) return;
  if (Random::Range(0.0f, 1.0f) < 0.7f) PlayGenericSound(wormLaugh, pos);
}

// ---- music and the ship engine ----------------------------------------------------------------

void Music::PlayMenuMusic() {
  AudioSource* music = audioSource.Get();
  // A request made while muted is not remembered; after unmuting, the caller has to ask for the
  // track again.
  if (musicMute || music == nullptr) return;
  // Both tests are needed: the right clip may be loaded but stopped, or the game track may be
  // playing.
  if (music->Clip() == menuMusic && music->IsPlaying()) return;
  music->Stop();
  music->SetClip(menuMusic);
  music->Play();
}

void Music::PlayGameMusic() {
  AudioSource* music = audioSource.Get();
  if (musicMute || music == nullptr) return;
  music->Stop();
  music->SetClip(gameMusic);
  music->Play();
}

void Music::StopMusic() {
  // Ignores musicMute, so it can silence a track still playing after the flag was set.
  if (AudioSource* music = audioSource.Get()) music->Stop();
}

void Music::PlayShipFly() {
  AudioSource* ship = audioSource_Ship.Get();
  if (soundMute || ship == nullptr) return;
  // Halts any earlier engine sound before the loop flag and clip are set for the new fade.
  ship->Stop();
  ship->SetLoop(true);
  ship->SetClip(ShipFly_Sfx);
  FadeShip(1, false);
}

// Has no mute check, so an engine started before muting can still be faded out.
void Music::StopShipSfx(float time) { FadeShip(time, true); }

void Music::FadeShip(float time, bool fadeOut) {
  // A fade still running would restore the volume it found, half faded, when it ends, and
  // the engine would get quieter with every ship zone; the engine's volume is the sound
  // volume, so each fade starts from it.
  StopRoutine(shipFade_);
  if (AudioSource* ship = audioSource_Ship.Get()) ship->SetVolume(soundVolume);
  // The id is kept so that the next call can end this fade.
  shipFade_ = StartRoutine(MyUtils::FadeOutSound(time, audioSource_Ship, fadeOut));
}

// ---- settings ---------------------------------------------------------------------------------

bool Music::GetSoundMute() const { return soundMute; }

void Music::SetSoundMute(bool state) {
  // The flag is read when a sound is requested, so setting it leaves a running engine loop alone.
  soundMute = state;
  StoredSettings::Set(keys::sound, state ? 1 : 0);
}

bool Music::GetMusicMute() const { return musicMute; }

void Music::SetMusicMute(bool state) {
  // To unmute, set this before calling PlayMenuMusic or PlayGameMusic, which return early while it
  // is true.
  musicMute = state;
  StoredSettings::Set(keys::music, state ? 1 : 0);
}

float Music::GetMusicVolume() const { return musicVolume; }

void Music::SetMusicVolume(float val) {
  musicVolume = val;
  if (AudioSource* music = audioSource.Get()) music->SetVolume(val);
  StoredSettings::Set(keys::musicVolume, val);
}

float Music::GetSoundVolume() const { return soundVolume; }

void Music::SetSoundVolume(float val) {
  // One-shots and fades read this field when they start; only the ship source needs updating here.
  soundVolume = val;
  if (AudioSource* ship = audioSource_Ship.Get()) ship->SetVolume(val);
  StoredSettings::Set(keys::soundVolume, val);
}

bool Music::GetVibration() const { return vibrate; }

void Music::SetVibration(bool val) { vibrate = val; }

void Music::VibrateDevice() {
  if (!vibrate) return;
  if (Audio* audio = Audio::Current()) audio->Backend().Vibrate();
}

}  // namespace plumora
