// The music, sound and vibration controls with their greyed look, in the menu's settings
// and in the run's pause panel.
#include <gtest/gtest.h>

#include "common/settings_keys.h"
#include "common/theme.h"
#include "menus/menu_scene.h"
#include "menus/ui_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/log/log.h"
#include "platform/script/input_actions.h"
#include "platform/storage/stored_settings.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "run/game_manager.h"
#include "sounds/music.h"

namespace plumora::test {
namespace {

using SoundControls = MenuScene;

Color White() { return GetTheme().text; }
Color Grey() { return GetTheme().controlOff; }

bool MenuMusicPlays() {
  // Both halves matter: a muted source may still hold the menu's clip, and a playing one may hold
  // the run's.
  const Music& music = *Music::instance;
  return music.audioSource->IsPlaying() && music.audioSource->Clip() == music.menuMusic;
}

// Icon, label and, where there is one, the slider's fill and its touches.
void ExpectLook(const Ref<Image>& icon, const Ref<Text>& label, const Ref<Slider>& slider, const Ref<Image>& fill, bool on) {
  EXPECT_EQ(icon->GetColor(), on ? White() : Grey());
  EXPECT_EQ(label->GetColor(), on ? White() : Grey());
  // Vibration has no slider, so its tests pass empty references for both the slider and its fill;
  // the fill is read only inside this check.
  if (slider) {
    EXPECT_EQ(slider->IsInteractable(), on);
    EXPECT_EQ(fill->GetColor(), on ? GetTheme().accent : Grey());
  }
}

TEST_F(SoundControls, VibrationStartsOnAndEachPressFlipsItsLookAndStoredValue) {
  Press("SelectSettings");
  ExpectLook(ui().vibrateImage, ui().vibrateText, {}, {}, true);
  Press("ToggleVibration");
  ExpectLook(ui().vibrateImage, ui().vibrateText, {}, {}, false);
  // Here 1 stands for on. The music and sound keys are the other way round and store 1 for muted.
  EXPECT_EQ(StoredSettings::Get(keys::vibrate), 0);
  EXPECT_FALSE(Music::instance->GetVibration());
  Press("ToggleVibration");
  ExpectLook(ui().vibrateImage, ui().vibrateText, {}, {}, true);
  EXPECT_EQ(StoredSettings::Get(keys::vibrate), 1);
  EXPECT_TRUE(Music::instance->GetVibration());
}

TEST_F(SoundControls, MusicMutedEarlierIsGreyAtTheStoredVolumeUntilTurnedOnAgain) {
  EXPECT_TRUE(MenuMusicPlays());
  Press("SelectSettings");
  Press("ToggleBackgroundMusic");
  EXPECT_FALSE(Music::instance->audioSource->IsPlaying());
  EXPECT_EQ(StoredSettings::Get(keys::music), 1);
  EXPECT_TRUE(Log::Contains(LogLevel::Info, "Toggle music, music muted state: True"));
  ExpectLook(ui().musicImage, ui().musicText, ui().musicSlider, ui().musicSliderFill, false);

  // The volume changes in the settings while the music is muted, so after the load the slider can
  // show 0.3 only by reading the stored value. Being muted must neither reset it nor hide it.
  StoredSettings::Set(keys::musicVolume, 0.3f);
  Load();
  EXPECT_FALSE(Music::instance->audioSource->IsPlaying()) << "the menu keeps quiet";
  ExpectLook(ui().musicImage, ui().musicText, ui().musicSlider, ui().musicSliderFill, false);
  EXPECT_FLOAT_EQ(ui().musicSlider->Value(), 0.3f);
  // The reload starts the menu afresh, so the settings are opened again before the toggle is
  // pressed.
  Press("SelectSettings");
  Press("ToggleBackgroundMusic");
  ExpectLook(ui().musicImage, ui().musicText, ui().musicSlider, ui().musicSliderFill, true);
  EXPECT_TRUE(MenuMusicPlays());
  EXPECT_TRUE(Log::Contains(LogLevel::Info, "Toggle music, music muted state: False"));
}

TEST_F(SoundControls, MutingSoundIsHeardAndUnmutingIsNot) {
  Press("SelectSettings");
  // Opening the settings may already have clicked, so the test counts from here and not from zero.
  const int clicks = Played("ui_sound");
  Press("ToggleSounds");
  EXPECT_EQ(Played("ui_sound"), clicks + 1);
  EXPECT_EQ(StoredSettings::Get(keys::sound), 1);
  ExpectLook(ui().soundImage, ui().soundText, ui().soundSlider, ui().soundSliderFill, false);
  Press("ToggleSounds");
  // Two presses add one click between them: the muting press is heard, the unmuting one leaves the
  // count at `clicks` + 1.
  EXPECT_EQ(Played("ui_sound"), clicks + 1);
  ExpectLook(ui().soundImage, ui().soundText, ui().soundSlider, ui().soundSliderFill, true);
}

TEST_F(SoundControls, SlidersHandTheirValueToTheAudioManagerWhichStoresIt) {
  Press("SelectSettings");
  ASSERT_TRUE(engine().GetModule<InputActions>()->Drag("musicSlider", 0.25).Ok());
  // Gives the drag frames to play out before the value is read. The same 0.25 must then reach the
  // manager, the settings and the playing source; the 0.02 margin accepts 0.23 to 0.27, as a drag
  // need not land exactly on the value.
  Frames(12);
  EXPECT_NEAR(Music::instance->GetMusicVolume(), 0.25f, 0.02f);
  EXPECT_NEAR(StoredSettings::Get(keys::musicVolume), 0.25f, 0.02f);
  EXPECT_NEAR(Music::instance->audioSource->Volume(), 0.25f, 0.02f);
}

TEST_F(SoundControls, TheRunsPausePanelHasTheSameControlsAndStartsTheGameMusic) {
  // Stored as muted before the restart, so the run begins without music and the single toggle
  // below turns it on, which brings the stored value back to 0.
  StoredSettings::Set(keys::music, 1);
  Restart();
  LoadScene("Game");
  Key(plumora::Key::Escape);
  ASSERT_TRUE(GameManager::instance->gamePaused) << "Escape pauses the run";
  // The panel's name in the path picks the run's own control, the counterpart of the one in the
  // menu's settings.
  Press("pause_Panel/ToggleBackgroundMusic");
  const Music& music = *Music::instance;
  EXPECT_TRUE(music.audioSource->IsPlaying());
  // Unmuting has to start the clip of the scene being played: the run's music here, where the same
  // toggle in the menu starts the menu's.
  EXPECT_EQ(music.audioSource->Clip(), music.gameMusic);
  EXPECT_EQ(StoredSettings::Get(keys::music), 0);
  Key(plumora::Key::Escape);
  EXPECT_FALSE(GameManager::instance->gamePaused) << "and Escape resumes it";
}

}  // namespace
}  // namespace plumora::test
