// The settings of the menu and the three dialogs they open: the tutorial question, about
// and contact.
#include <string>

#include "menus/ui_manager.h"
#include "platform/core/game_object.h"
#include "platform/ui/button.h"
#include "scenes/kit/dialog.h"
#include "scenes/kit/screen_keys.h"
#include "scenes/kit/widgets.h"
#include "scenes/menu/menu_parts.h"
#include "scenes/menu/sound_controls.h"
#include "sounds/music.h"

namespace plumora::menu_scene {

using namespace kit;

namespace {

constexpr float kCardWidth = 960;
constexpr Vec2 kChoiceButton{400, 150};

// Returns the dialog instead of storing it, because BuildSettings needs it twice: for the
// UIManager's field and for the button that opens it.
GameObject* BuildTutorialQuestion(Transform& canvas, UIManager& ui, ScreenKeys& keys) {
  const Theme& theme = GetTheme();
  const Dialog made = AddDialog(canvas, {.name = "tutorialPanel", .card = At(kCentre, {}, {kCardWidth, 760}),
                                         .title = "HOW TO PLAY"});
  AddBodyText(*made.card, "Question", At(kTop, {0, -320}, {800, 200}),
              "Play the tutorial again? It shows every move in a minute, then brings you back here.");
  Button* yes = AddPillButton(*made.card, {.name = "OnEnableTutorialClicked", .place = At(kBottom, {-210, 150}, kChoiceButton),
                                           .caption = "YES", .face = theme.success, .sliceBorder = 70,
                                           .onClick = Call<&UIManager::OnEnableTutorialClicked>(ui)});
  Button* no = AddPillButton(*made.card, {.name = "OnDisableTutorialClicked", .place = At(kBottom, {210, 150}, kChoiceButton),
                                          .caption = "NO", .face = theme.secondary, .sliceBorder = 70,
                                          .onClick = Call<&UIManager::OnDisableTutorialClicked>(ui)});
  // The dialog has no close button, so back presses NO and runs OnDisableTutorialClicked, the same
  // way out as a tap on it.
  keys.bindings.insert(keys.bindings.begin(), {.when = made.dialog, .back = no, .confirm = yes});
  return made.dialog;
}

// Shows text only, so the close button is the single way out and serves both back and confirm.
GameObject* BuildAbout(Transform& canvas, UIManager& ui, ScreenKeys& keys) {
  const Dialog made = AddDialog(canvas, {.name = "aboutPanel", .card = At(kCentre, {}, {kCardWidth, 1040}), .title = "ABOUT",
                                         .closeName = "OnDisableAboutClicked",
                                         .onClose = Call<&UIManager::OnDisableAboutClicked>(ui)});
  AddImage(*made.card, "Emblem", At(kTop, {0, -390}, Square(260)), "art/ui/app_icon.svg");
  AddLabel(*made.card, "Name", At(kTop, {0, -590}, {800, 90}), "Plumora", {.fontSize = 72});
  AddBodyText(*made.card, "Credits", At(kTop, {0, -790}, {800, 280}),
              "Fly through the colour you wear, chain clean passes into combos and collect coins for skins and "
              "upgrades.\n\nA game by Tessaroo Games.");
  keys.bindings.insert(keys.bindings.begin(), {.when = made.dialog, .back = made.close, .confirm = made.close});
  return made.dialog;
}

// Offers two ways to get in touch. Neither press closes the dialog here: the handlers go straight
// to SendEmail and OnInstagramClicked, and closing is left to OnDisableContactClicked.
GameObject* BuildContact(Transform& canvas, UIManager& ui, ScreenKeys& keys) {
  const Theme& theme = GetTheme();
  const Dialog made = AddDialog(canvas, {.name = "contactPanel", .card = At(kCentre, {}, {kCardWidth, 900}), .title = "CONTACT",
                                         .closeName = "OnDisableContactClicked",
                                         .onClose = Call<&UIManager::OnDisableContactClicked>(ui)});
  AddBodyText(*made.card, "Invitation", At(kTop, {0, -320}, {800, 200}),
              "Found a bug or have an idea? Write to us, or come and say hello on Instagram.");
  AddPillButton(*made.card, {.name = "SendEmail", .place = At(kTop, {0, -520}, {560, 150}), .caption = "MAIL US",
                             .icon = "art/ui/icon_mail.svg", .face = theme.accent, .sliceBorder = 70,
                             .onClick = Call<&UIManager::SendEmail>(ui)});
  AddPillButton(*made.card, {.name = "OnInstagramClicked", .place = At(kTop, {0, -710}, {560, 150}), .caption = "INSTAGRAM",
                             .icon = "art/ui/icon_profile.svg", .face = theme.Of(Colors::Pink), .sliceBorder = 70,
                             .onClick = Call<&UIManager::OnInstagramClicked>(ui)});
  // No confirm button is named, since neither mail nor Instagram is the obvious choice; only back
  // is bound, to the close button.
  keys.bindings.insert(keys.bindings.begin(), {.when = made.dialog, .back = made.close});
  return made.dialog;
}

}  // namespace

// Works in three steps whose order matters: the settings card with its sound rows, then the three
// dialogs that lie over it, and last the row of buttons that open them. The buttons come last
// because the first one needs the finished tutorial dialog; being children of the settings card,
// they still lie beneath the dialogs.
void BuildSettings(Transform& canvas, UIManager& ui, ScreenKeys& keys) {
  const Dialog made = AddDialog(canvas, {.name = "settingsPanel", .card = At(kCentre, {}, {kCardWidth, 1060}),
                                         .title = "SETTINGS", .closeName = "DeselectSettings",
                                         .onClose = Call<&UIManager::DeselectSettings>(ui)});
  // The UIManager is passed as the SoundSettings here, so the rows fill its fields and call its
  // operations. The 230 is the distance from the card's top, leaving room for the title, and is
  // used again for the button row below.
  AddSoundControls(*made.card, ui, 230);
  // Goes in before the three dialogs add theirs at the front, which gives contact, about,
  // tutorial, settings. Back therefore closes an open dialog before the settings under it.
  keys.bindings.insert(keys.bindings.begin(), {.when = made.dialog, .back = made.close});
  ui.settingsPanel = made.dialog;

  // Over the settings.
  GameObject* tutorial = BuildTutorialQuestion(canvas, ui, keys);
  // The other two dialogs are opened by UIManager operations; this field lets the UIManager reach
  // the tutorial panel too, although the button below opens it.
  ui.tutorialPanel = tutorial;
  ui.aboutPanel = BuildAbout(canvas, ui, keys);
  ui.contactPanel = BuildContact(canvas, ui, keys);

  // The sound rows end at 230 + 480 = 710, and the buttons are placed 150 further down, at 860.
  // The value is used negated because offsets from the card's top point upwards. If the 230 given
  // to AddSoundControls changes, this one has to change with it.
  const float row = 230 + kSoundControlsHeight + 150;
  // No operation opens the tutorial question: its button shows the panel itself.
  AddCaptionedButton(*made.card, {.name = "OpenTutorialPanel", .place = At(kTop, {-280, -row}, Square(150)),
                         .icon = "art/ui/icon_help.svg", .face = GetTheme().success,
                         .onClick = [panel = Ref<GameObject>(tutorial)] {
                           // The click sound is played here because this button goes through no
                           // UIManager operation. Without a Music instance the panel still opens,
                           // just silently.
                           if (Music* music = Music::instance.Get()) music->PlayUISound();
                           // The handler can outlive the panel, so it holds a Ref and does nothing
                           // once the panel has gone.
                           if (GameObject* p = panel.Get()) p->SetActive(true);
                         }},
            "HOW TO PLAY", GetTheme().fonts.caption);
  // The three buttons stand at -280, 0 and 280; being 150 wide, they leave 130 between them, which
  // gives the captions room to be wider than the buttons.
  AddCaptionedButton(*made.card, {.name = "OnEnableAboutClicked", .place = At(kTop, {0, -row}, Square(150)),
                         .icon = "art/ui/icon_info.svg", .onClick = Call<&UIManager::OnEnableAboutClicked>(ui)},
            "ABOUT", GetTheme().fonts.caption);
  AddCaptionedButton(*made.card, {.name = "OnEnableContactClicked", .place = At(kTop, {280, -row}, Square(150)),
                         .icon = "art/ui/icon_mail.svg", .face = GetTheme().accent,
                         .onClick = Call<&UIManager::OnEnableContactClicked>(ui)},
            "CONTACT", GetTheme().fonts.caption);
}

}  // namespace plumora::menu_scene
