// The menu's questions: the tutorial before the first run and the store review, and the
// notice of where a shared picture went.
#include <string>

#include "menus/review_reminder.h"
#include "menus/ui_manager.h"
#include "platform/core/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "scenes/kit/dialog.h"
#include "scenes/kit/screen_keys.h"
#include "scenes/kit/widgets.h"
#include "scenes/menu/menu_parts.h"

namespace plumora::menu_scene {

using namespace kit;

namespace {

constexpr float kCardWidth = 960;
// Two answers of this size at -210 and 210 leave a gap of 20 between them and reach from -410 to
// 410, which is 70 short of each edge of the 960 wide card.
constexpr Vec2 kAnswer{400, 150};

// The question has three ways out: YES and NO both go through AskTutorialPress with their answer,
// while the close button calls ShowAskTutorialPanel(false) and gives no answer.
void BuildAskTutorial(Transform& canvas, UIManager& ui, ScreenKeys& keys) {
  const Theme& theme = GetTheme();
  const Dialog made = AddDialog(canvas, {.name = "askTutorialPanel", .card = At(kCentre, {}, {kCardWidth, 900}),
                                         .title = "FIRST FLIGHT?", .titleSize = 80, .closeName = "ShowAskTutorialPanel.false",
                                         .onClose = Call<&UIManager::ShowAskTutorialPanel>(ui, false)});
  AddImage(*made.card, "Hand", At(kTop, {0, -330}, Square(200)), "art/ui/hand_tap.svg");
  AddBodyText(*made.card, "Question", At(kTop, {0, -540}, {820, 160}),
              "New here? A one-minute tutorial shows how to fly through your colour.");
  Button* yes = AddPillButton(*made.card, {.name = "AskTutorialPress.true", .place = At(kBottom, {-210, 150}, kAnswer),
                                           .caption = "YES", .face = theme.success, .sliceBorder = 70,
                                           .onClick = Call<&UIManager::AskTutorialPress>(ui, true)});
  AddPillButton(*made.card, {.name = "AskTutorialPress.false", .place = At(kBottom, {210, 150}, kAnswer), .caption = "NO",
                             .face = theme.secondary, .sliceBorder = 70,
                             .onClick = Call<&UIManager::AskTutorialPress>(ui, false)});
  // Back presses the close button rather than NO, so leaving with the key does not count as an
  // answer; confirm presses YES.
  keys.bindings.insert(keys.bindings.begin(), {.when = made.dialog, .back = made.close, .confirm = yes});
  ui.askTutorialPanel = made.dialog;
}

// Makes a click handler for one of the reminder's operations, named at compile time. It holds a
// Ref instead of a plain pointer, so a press after the reminder has gone finds null and does
// nothing.
template <void (ReviewReminder::*Operation)()>
std::function<void()> Answer(ReviewReminder& reminder) {
  return [r = Ref<ReviewReminder>(&reminder)] {
    if (ReviewReminder* live = r.Get()) (live->*Operation)();
  };
}

// Unlike the tutorial question, this dialog is given no close action, so it is left through one of
// its three answers. Their handlers belong to the ReviewReminder, not the UIManager, and so does
// the field that keeps the dialog.
void BuildReview(Transform& canvas, ReviewReminder& reminder, ScreenKeys& keys) {
  const Theme& theme = GetTheme();
  const Dialog made = AddDialog(canvas, {.name = "reviewReminder_Panel", .card = At(kCentre, {}, {kCardWidth, 1060}),
                                         .title = "ENJOYING PLUMORA?",
                                         .titleSize = 72});
  // The five stars are centred on the card: x runs -240, -120, 0, 120, 240, and at 100 units wide
  // they stand 20 apart. Another count needs another starting offset.
  for (int i = 0; i < 5; ++i) {
    AddImage(*made.card, "Star." + std::to_string(i), At(kTop, {-240 + 120.0f * static_cast<float>(i), -290}, Square(100)),
             "art/ui/icon_star.svg", theme.highlight);
  }
  AddBodyText(*made.card, "Question", At(kTop, {0, -470}, {820, 160}),
              "A quick review helps other players find the game. It only takes a moment.");
  Button* review = AddPillButton(*made.card, {.name = "ReviewButtonPressed", .place = At(kTop, {0, -660}, {620, 150}),
                                              .caption = "REVIEW", .icon = "art/ui/icon_star.svg", .face = theme.success,
                                              .sliceBorder = 70,
                                              .onClick = Answer<&ReviewReminder::ReviewButtonPressed>(reminder)});
  Button* later = AddPillButton(*made.card, {.name = "RemindLaterButtonPressed", .place = At(kBottom, {-210, 130}, kAnswer),
                                             .caption = "LATER", .face = theme.secondary, .fontSize = 52, .sliceBorder = 70,
                                             .onClick = Answer<&ReviewReminder::RemindLaterButtonPressed>(reminder)});
  AddPillButton(*made.card, {.name = "NoButtonPressed", .place = At(kBottom, {210, 130}, kAnswer), .caption = "NO THANKS",
                             .face = theme.secondary.WithAlpha(0.6f), .fontSize = 52, .sliceBorder = 70,
                             .onClick = Answer<&ReviewReminder::NoButtonPressed>(reminder)});
  // Back stands for LATER, not NO THANKS, so pressing it by habit puts the question off instead of
  // refusing it.
  keys.bindings.insert(keys.bindings.begin(), {.when = made.dialog, .back = later, .confirm = review});
  reminder.reviewReminder_Panel = made.dialog;
}

// Tells the player where a picture went. The text is created empty and kept in shareWhere, so it
// has to be filled in before the panel is shown.
void BuildShareNotice(Transform& canvas, UIManager& ui, ScreenKeys& keys) {
  const Dialog made = AddDialog(canvas, {.name = "sharePanel", .card = At(kCentre, {}, {kCardWidth, 820}), .title = "SHARED"});
  AddImage(*made.card, "Picture", At(kTop, {0, -300}, Square(150)), "art/ui/icon_share.svg");
  ui.shareWhere = AddBodyText(*made.card, "shareWhere", At(kTop, {0, -500}, {860, 220}), "");
  Button* ok = AddPillButton(*made.card, {.name = "HideSharePanel", .place = At(kBottom, {0, 140}, kAnswer), .caption = "OK",
                                          .face = GetTheme().success, .sliceBorder = 70,
                                          .onClick = Call<&UIManager::HideSharePanel>(ui)});
  // There is nothing to choose here, so back and confirm both press OK and leave through
  // HideSharePanel, as a tap does.
  keys.bindings.insert(keys.bindings.begin(), {.when = made.dialog, .back = ok, .confirm = ok});
  ui.sharePanel = made.dialog;
}

}  // namespace

// The order decides which dialog wins when more than one is open. Each builder puts its keys at
// the front, so they end up as share notice, review, tutorial, the same order in which the dialogs
// lie from top to bottom.
void BuildQuestions(Transform& canvas, UIManager& ui, ReviewReminder& reminder, ScreenKeys& keys) {
  BuildAskTutorial(canvas, ui, keys);
  BuildReview(canvas, reminder, keys);
  BuildShareNotice(canvas, ui, keys);
}

}  // namespace plumora::menu_scene
