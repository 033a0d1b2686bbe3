/*
 * Keeps the look of the music, sound and vibration controls in step with their settings.
 * ShowSoundSettings draws the three from the audio manager's state, while a toggle flips one
 * setting and redraws that control alone. ShowControl sets tints and slider access and ShowPicture
 * swaps the icon, so a change of state needs both calls. Turning music on goes through
 * PlaySceneMusic, which the derived controller supplies.
 */
#include "menus/sound_settings.h"

#include <string>
#include <string_view>

#include "common/settings_keys.h"
#include "common/theme.h"
#include "platform/log/log.h"
#include "platform/storage/stored_settings.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "sounds/music.h"

namespace plumora {

namespace {

/// The icon pictures of each control, on and off: the off picture says "off" to a player who
/// cannot tell the grey apart.
struct Pictures {
  // Both views point at string literals, which live as long as the program.
  std::string_view on;
  std::string_view off;
};
constexpr Pictures kMusicPictures{"art/ui/icon_music_on.svg", "art/ui/icon_music_off.svg"};
constexpr Pictures kSoundPictures{"art/ui/icon_sound_on.svg", "art/ui/icon_sound_off.svg"};
constexpr Pictures kVibratePictures{"art/ui/icon_vibration_on.svg", "art/ui/icon_vibration_off.svg"};

void ShowPicture(Image* icon, bool on, const Pictures& pictures) {
  if (icon != nullptr) icon->SetSprite(on ? pictures.on : pictures.off);
}

}  // namespace

// Any part may be null and is then skipped; vibration, which has no slider, passes null for the
// slider and its fill.
void SoundSettings::ShowControl(bool on, Image* icon, Text* label, Slider* slider, Image* fill) {
  const Theme& theme = GetTheme();
  const Color off = theme.controlOff;
  if (slider != nullptr) slider->SetInteractable(on);
  // "White" for a fill is its own accent: the fill's art is white and takes the tint.
  if (fill != nullptr) fill->SetColor(on ? theme.accent : off);
  if (label != nullptr) label->SetColor(on ? theme.text : off);
  if (icon != nullptr) icon->SetColor(on ? theme.text : off);
}

void SoundSettings::ShowSoundSettings() {
  Music* music = Music::instance.Get();
  if (music == nullptr) return;
  // Set without notifying, so filling in the stored value does not come back as a change made by
  // the player.
  if (Slider* s = musicSlider.Get()) s->SetValueWithoutNotify(music->GetMusicVolume());
  if (Slider* s = soundSlider.Get()) s->SetValueWithoutNotify(music->GetSoundVolume());
  // The audio manager keeps mute flags for music and sound but an on flag for vibration, so two of
  // the three are inverted.
  const bool musicOn = !music->GetMusicMute();
  const bool soundOn = !music->GetSoundMute();
  const bool vibrateOn = music->GetVibration();
  ShowControl(musicOn, musicImage.Get(), musicText.Get(), musicSlider.Get(), musicSliderFill.Get());
  ShowControl(soundOn, soundImage.Get(), soundText.Get(), soundSlider.Get(), soundSliderFill.Get());
  ShowControl(vibrateOn, vibrateImage.Get(), vibrateText.Get(), nullptr, nullptr);
  ShowPicture(musicImage.Get(), musicOn, kMusicPictures);
  ShowPicture(soundImage.Get(), soundOn, kSoundPictures);
  ShowPicture(vibrateImage.Get(), vibrateOn, kVibratePictures);
}

void SoundSettings::ToggleBackgroundMusic() {
  Music* music = Music::instance.Get();
  if (music == nullptr) return;
  const bool wasMuted = music->GetMusicMute();
  music->PlayUISound();
  const bool muted = !wasMuted;
  Log::Info(std::string("Toggle music, music muted state: ") + (muted ? "True" : "False"));
  // Set before the music is started or stopped, so PlaySceneMusic runs with the mute already
  // lifted.
  music->SetMusicMute(muted);
  if (wasMuted) {
    PlaySceneMusic();
  } else {
    music->StopMusic();
  }
  // The old mute state doubles as the new on state: what was muted is on now.
  ShowControl(wasMuted, musicImage.Get(), musicText.Get(), musicSlider.Get(), musicSliderFill.Get());
  ShowPicture(musicImage.Get(), wasMuted, kMusicPictures);
}

void SoundSettings::ToggleSounds() {
  Music* music = Music::instance.Get();
  if (music == nullptr) return;
  music->PlayUISound();
  // Read before the flip, and passed on below as the new on state.
  const bool wasMuted = music->GetSoundMute();
  ShowControl(wasMuted, soundImage.Get(), soundText.Get(), soundSlider.Get(), soundSliderFill.Get());
  ShowPicture(soundImage.Get(), wasMuted, kSoundPictures);
  music->SetSoundMute(!wasMuted);
}

void SoundSettings::ToggleVibration() {
  // A hand-edited value other than 0 and 1 counts as on, so the toggle still flips it.
  const int old = StoredSettings::Get(keys::vibrate) != 0 ? 1 : 0;
  // The stored setting decides, not the audio manager, so the toggle works and is saved without
  // one. A stored 5 counts as 1: vibration goes off and 0 is written.
  if (Music* music = Music::instance.Get()) music->SetVibration(old == 0);
  StoredSettings::Set(keys::vibrate, 1 - old);
  const bool on = old == 0;
  ShowControl(on, vibrateImage.Get(), vibrateText.Get(), nullptr, nullptr);
  ShowPicture(vibrateImage.Get(), on, kVibratePictures);
}

void SoundSettings::OnMusicSliderValueChanged() {
  Music* music = Music::instance.Get();
  // Does nothing unless both the manager and the slider exist.
  if (const Slider* slider = musicSlider.Get(); music != nullptr && slider != nullptr) {
    music->SetMusicVolume(slider->Value());
  }
}

void SoundSettings::OnSoundSliderValueChanged() {
  Music* music = Music::instance.Get();
  if (const Slider* slider = soundSlider.Get(); music != nullptr && slider != nullptr) {
    music->SetSoundVolume(slider->Value());
  }
}

}  // namespace plumora
