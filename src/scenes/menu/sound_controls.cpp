/*
 * Builds the music, sound and vibration rows of a settings card and ties them to a SoundSettings
 * object. A description of each row goes through one shared builder, which creates the controls,
 * connects their events to the object's operations and hands back pointers to what it made. Those
 * pointers are then stored in the object's fields, so it can change icons, labels and sliders
 * later. Vibration is the row without a slider.
 */
#include "scenes/menu/sound_controls.h"

#include <string>

#include "menus/sound_settings.h"
#include "platform/core/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "scenes/kit/widgets.h"

namespace plumora::menu_scene {

using namespace kit;

namespace {

// Three rows of 160 make up the 480 of kSoundControlsHeight, which callers use to place what comes
// below; change both together.
constexpr float kRowHeight = 160;
constexpr float kButtonSide = 136;
constexpr float kInset = 60;

/// What one row is called and calls.
struct RowDef {
  // The definitions below are filled in by position, so the order of these fields matters. The
  // button, icon, label and slider strings become object names, while caption and picture are what
  // the player sees.
  std::string button;
  std::string icon;
  std::string label;
  std::string_view caption;
  std::string_view picture;
  std::string slider;
  void (SoundSettings::*toggle)();
  // Null for a row without a slider; AddRow decides by this, not by the slider's name.
  void (SoundSettings::*slide)();
};

// What AddRow made. The slider and its fill stay null in a row that has none.
struct Row {
  Image* icon = nullptr;
  Text* label = nullptr;
  Slider* slider = nullptr;
  Image* fill = nullptr;
};

// With a top of 230 the row's middle is 310 and the button spans 242 to 378. The text starts at 60
// + 136 + 36 = 232, and on a card 960 wide it gets 960 - 232 - 60 = 668 units.
Row AddRow(Transform& card, SoundSettings& controller, float top, const RowDef& def) {
  const Theme& theme = GetTheme();
  // Read once while building, so the card needs its final width by now; the row does not follow a
  // later change.
  const float width = card.gameObject().GetComponent<RectTransform>()->Size().x;
  const float middle = top + kRowHeight / 2;
  Row row;
  Button* button = AddRoundButton(card, {.name = def.button,
                                         .place = TopLeft(kInset, middle - kButtonSide / 2, kButtonSide, kButtonSide),
                                         .icon = "",
                                         .onClick = [c = Ref<SoundSettings>(&controller), toggle = def.toggle] {
                                           if (SoundSettings* live = c.Get()) (live->*toggle)();
                                         }});
  // The button's own icon is the field's image, under the field's name.
  Transform& face = button->transform();
  // Relies on AddRoundButton making the icon the button's first child. The button is created with
  // an empty icon, and the picture is set here.
  row.icon = face.Child(0).gameObject().GetComponent<Image>();
  row.icon->SetSprite(def.picture);
  face.Child(0).gameObject().SetName(def.icon);
  const float textLeft = kInset + kButtonSide + 36;
  const float textWidth = width - textLeft - kInset;
  const bool slides = def.slide != nullptr;
  // With a slider the label moves up, ending 6 below the middle, and the slider starts at 18 below
  // it. Without one, the 72 high label is centred.
  row.label = AddLabel(card, def.label, TopLeft(textLeft, slides ? middle - 66 : middle - 36, textWidth, 72), def.caption,
                       {.alignment = TextAnchor::MiddleLeft, .color = theme.text});
  if (!slides) return row;
  row.slider = AddSlider(card, {.name = def.slider, .place = TopLeft(textLeft, middle + 18, textWidth, 40), .knob = 76});
  row.fill = row.slider->FillRect()->gameObject().GetComponent<Image>();
  row.slider->FillRect()->gameObject().SetName(def.slider + "Fill");
  // The new value is not passed on: the operation takes no argument, so it has to read the slider
  // through the controller's field.
  row.slider->onValueChanged.AddListener([c = Ref<SoundSettings>(&controller), slide = def.slide](float) {
    if (SoundSettings* live = c.Get()) (live->*slide)();
  });
  return row;
}

}  // namespace

void AddSoundControls(Transform& card, SoundSettings& controller, float top) {
  const Row music = AddRow(card, controller, top,
                           {"ToggleBackgroundMusic", "musicImage", "musicText", "MUSIC", "art/ui/icon_music_on.svg",
                            "musicSlider", &SoundSettings::ToggleBackgroundMusic, &SoundSettings::OnMusicSliderValueChanged});
  const Row sound = AddRow(card, controller, top + kRowHeight,
                           {"ToggleSounds", "soundImage", "soundText", "SOUND", "art/ui/icon_sound_on.svg", "soundSlider",
                            &SoundSettings::ToggleSounds, &SoundSettings::OnSoundSliderValueChanged});
  // Null for the slide operation makes AddRow stop after the label, so there is no slider or fill
  // to store for this row.
  const Row vibrate = AddRow(card, controller, top + 2 * kRowHeight,
                             {"ToggleVibration", "vibrateImage", "vibrateText", "VIBRATION", "art/ui/icon_vibration_on.svg",
                              "", &SoundSettings::ToggleVibration, nullptr});
  controller.musicImage = music.icon;
  controller.musicText = music.label;
  controller.musicSlider = music.slider;
  controller.musicSliderFill = music.fill;
  controller.soundImage = sound.icon;
  controller.soundText = sound.label;
  controller.soundSlider = sound.slider;
  controller.soundSliderFill = sound.fill;
  controller.vibrateImage = vibrate.icon;
  controller.vibrateText = vibrate.label;
}

}  // namespace plumora::menu_scene
