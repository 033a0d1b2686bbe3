#pragma once
#include "platform/core/behaviour.h"
#include "platform/core/handle.h"

namespace plumora {

class Image;
class Slider;
class Text;

/// The music, sound and vibration controls that the menu's settings and the play scenes'
/// settings panel share, with their greyed look: a control that is off shows its icon, its
/// label and (music and sound) its slider fill in the theme's off colour, and its slider
/// takes no touches. The two controllers differ only in the music they start again.
class SoundSettings : public Behaviour {
 public:
  // ---- scene-set widgets -------------------------------------------------------------------
  /// Icon and label of the music toggle.
  Ref<Image> musicImage;
  Ref<Text> musicText;
  /// Icon and label of the sound toggle.
  Ref<Image> soundImage;
  Ref<Text> soundText;
  /// Icon and label of the vibration toggle.
  Ref<Image> vibrateImage;
  Ref<Text> vibrateText;
  /// Music volume slider and the image of its fill.
  Ref<Slider> musicSlider;
  Ref<Image> musicSliderFill;
  /// Sound volume slider and the image of its fill.
  Ref<Slider> soundSlider;
  Ref<Image> soundSliderFill;

  /// Music on or off: muting stops the music, unmuting starts this scene's music.
  void ToggleBackgroundMusic();
  /// Sound effects on or off. The click plays first, so muting is heard and unmuting is not.
  void ToggleSounds();
  /// Vibration on or off, stored under "vibrate"; no click.
  void ToggleVibration();
  /// Hands the music slider's value to the audio manager, which applies and stores it.
  void OnMusicSliderValueChanged();
  /// Hands the sound slider's value to the audio manager.
  void OnSoundSliderValueChanged();

 protected:
  /// Shows the stored volumes on the sliders and greys what is off (the set-up both
  /// controllers run at their first frame).
  void ShowSoundSettings();
  /// The music this scene plays when music is turned on.
  virtual void PlaySceneMusic() = 0;

 private:
  /// The on or off look of one control: white, or grey with its slider closed to touches.
  static void ShowControl(bool on, Image* icon, Text* label, Slider* slider, Image* fill);
};

}  // namespace plumora
