// The panels over a level: the revive offer, the game-over and pause panels of the level
// manager and the finish line's completion panel, laid out as the run's panels are.

#include "common/theme.h"
#include "levels/levels_finish_line.h"
#include "levels/levels_game_manager.h"
#include "platform/core/engine.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "platform/ui/ui_objects.h"
#include "scenes/kit/call.h"
#include "scenes/kit/layout.h"
#include "scenes/kit/screen_keys.h"
#include "scenes/kit/widgets.h"
#include "scenes/levels/level_parts.h"
#include "scenes/play/play_panels.h"
#include "scenes/play/play_tuning.h"

namespace plumora::level_scene {

using namespace kit;
using namespace play_tuning;

namespace {

/// The three ways out of a stopped level.
struct LeaveButtons {
  // The home button is wired up but not handed back, because the callers need just these two for
  // their key bindings.
  Button* selector;
  Button* replay;
};

/// The ways out in a row of round buttons at height `y`.
LeaveButtons AddLeaveButtons(Transform& panel, Levels_GameManager& manager, float y) {
  const Theme& theme = GetTheme();
  const Vec2 side = Square(theme.sizes.roundButton);
  AddRoundButton(panel, {.name = "GoToMainMenu", .place = At(kCentre, {-252, y}, side), .icon = "art/ui/icon_home.svg",
                         .onClick = Call<&Levels_GameManager::GoToMainMenu>(manager)});
  // The two results fill the struct by position, so selector must stay first and replay second.
  // Braced values are evaluated in order, so the buttons are also created from left to right, at x
  // = -252, 0 and 252.
  return {AddRoundButton(panel, {.name = "GoToLevelSelector", .place = At(kCentre, {0, y}, side), .icon = "art/ui/icon_levels.svg",
                                 .onClick = Call<&Levels_GameManager::GoToLevelSelector>(manager)}),
          AddRoundButton(panel, {.name = "ReplayLevel", .place = At(kCentre, {252, y}, side), .icon = "art/ui/icon_replay.svg",
                                 .face = theme.success, .onClick = Call<&Levels_GameManager::ReplayLevel>(manager)})};
}

/// A panel's score and coin rows; returns the score text and fills the coin row's parts.
Text* AddResults(Transform& panel, Ref<Text>& coinsText, Ref<GameObject>& coinRow) {
  const Theme& theme = GetTheme();
  AddLabel(panel, "ScoreLabel", At(kCentre, {0, 250}, {600, 72}), "SCORE", {.color = theme.textDim});
  Text* score = AddLabel(panel, "Score", At(kCentre, {0, 150}, {600, 132}), "0", {.fontSize = theme.fonts.number});
  coinsText = play_scene::AddCoinRow(panel);
  // Takes the text's direct parent as the row. If AddCoinRow ever nested the text one level
  // deeper, callers would get an inner object instead of the whole row.
  coinRow = &coinsText->transform().Parent()->gameObject();
  return score;
}

/// The revive offer is the countdown bar's own object: a panel that carries the slider.
void BuildReviveOffer(Engine& engine, Transform& root, Levels_GameManager& manager, ScreenKeys& keys) {
  const Theme& theme = GetTheme();
  GameObject* panel = AddPanel(root, {.name = "reviveSlider", .title = "CONTINUE?"});
  Transform& p = panel->transform();
  manager.reviveCounter = AddLabel(p, "reviveCounter", At(kCentre, {0, 144}, {360, 240}), "5", {.fontSize = kReviveCounterFontSize});
  // The bar is nested as track, fill area and fill. The area stretches over the track, which gives
  // the fill the bar's extent to grow within.
  GameObject* track = CreateUIObject(engine, "Bar", p, At(kCentre, {0, -24}, {660, 42}));
  track->AddComponent<Image>(ImageDef{.sprite = "art/ui/slider_track.svg", .sliceBorder = 20});
  GameObject* area = CreateUIObject(engine, "Fill Area", track->transform(), Stretched());
  Image* fill = AddImage(area->transform(), "Fill", {.sizeDelta = {0, 0}}, "art/ui/slider_fill.svg", theme.accent, {.sliceBorder = 20});
  // The slider sits on the panel, not on the bar, so the object behind manager.reviveSlider also
  // holds the title, the counter and both buttons. It is not interactable, so the player cannot
  // drag the countdown.
  manager.reviveSlider = panel->AddComponent<Slider>(
      SliderDef{.selectable = {.interactable = false}, .fillRect = &fill->rectTransform()});
  Button* revive = AddPillButton(p, {.name = "ReviveButtonPressed", .place = At(kCentre, {0, -198}, theme.sizes.pillButton), .caption = "REVIVE",
                    .icon = "art/ui/icon_video.svg", .face = theme.success,
                    .onClick = Call<&Levels_GameManager::ReviveButtonPressed>(manager)});
  Button* skip = AddPillButton(p, {.name = "SkipReviveButtonPressed", .place = At(kCentre, {0, -378}, theme.sizes.pillButton),
                                   .caption = "NO THANKS", .face = theme.secondary,
                                   .onClick = Call<&Levels_GameManager::SkipReviveButtonPressed>(manager)});
  // The declining button comes before the accepting one, matching the order of selector and replay
  // on the game-over panel. Swapping them would swap what the keys do.
  keys.Stack(panel, skip, revive);
}

void BuildGameOverPanel(Transform& root, Levels_GameManager& manager, ScreenKeys& keys) {
  GameObject* panel = AddPanel(root, {.name = "gameOverPanel", .title = "LEVEL FAILED"});
  Transform& p = panel->transform();
  Ref<Text> coins;
  Ref<GameObject> row;
  // Has to run before the next two lines, since it fills `coins` and `row` through its reference
  // parameters.
  manager.score_GameOver_Ref = AddResults(p, coins, row);
  manager.newCollectedCoin_Ref = coins;
  manager.normalCoinObject = row;
  manager.doubleCoinVideoButton = play_scene::AddDoubleCoinButton(p, Call<&Levels_GameManager::DoubleCoinButtonPressed>(manager));
  // The buttons sit at -270 here but at -420 on the pause panel, which has its own resume button;
  // the height is a parameter for that reason.
  const LeaveButtons leave = AddLeaveButtons(p, manager, -270);
  manager.gameOverPanel = panel;
  keys.Stack(panel, leave.selector, leave.replay);
}

void BuildPausePanel(Transform& root, Levels_GameManager& manager, ScreenKeys& keys) {
  // The same PauseGame is bound to the HUD's pause button, so that one method has to serve both
  // entering and leaving the pause.
  const play_scene::PausePanel pause = play_scene::AddPausePanel(root, Call<&Levels_GameManager::PauseGame>(manager));
  // The returned buttons are dropped because both key slots below take the resume button, so no
  // key bound here leaves the level.
  AddLeaveButtons(pause.panel->transform(), manager, -420);
  manager.pause_Panel = pause.panel;
  keys.Stack(pause.panel, pause.resume, pause.resume);
}

// Uses the same result rows as the game-over panel, but the parts are stored in the finish line
// instead of the manager, and doubling the coins calls the finish line's own method.
void BuildCompletedPanel(Transform& root, Levels_FinishLine& finish, ScreenKeys& keys) {
  const Theme& theme = GetTheme();
  GameObject* panel = AddPanel(root, {.name = "completedPanel", .title = "WELL DONE!"});
  Transform& p = panel->transform();
  Ref<Text> coins;
  Ref<GameObject> row;
  finish.scoreText_Ref = AddResults(p, coins, row);
  finish.newCollectedCoin_Ref = coins;
  finish.normalCoinObject = row;
  finish.doubleCoinVideoButton = play_scene::AddDoubleCoinButton(p, Call<&Levels_FinishLine::DoubleCoinButtonPressed>(finish));
  AddImage(p, "DoneMark", At(kCentre, {0, -150}, Square(96)), "art/ui/level_done.svg");
  // No click action is attached here, unlike the other buttons of these panels; the finish line
  // receives the button itself.
  finish.okButton = AddPillButton(p, {.name = "okButton", .place = At(kCentre, {0, -300}, theme.sizes.pillButton),
                                      .caption = "OK", .icon = "art/ui/icon_check.svg", .face = theme.success});
  finish.completedPanel = panel;
  // okButton is a handle, so Get() hands over the plain pointer. It fills both key slots because
  // this panel has a single way on.
  keys.Stack(panel, finish.okButton.Get(), finish.okButton.Get());
}

}  // namespace

// Expects BuildLevelHud to have run on the same manager, because the pause button it stores there
// is bound to a key below.
void BuildLevelPanels(Engine& engine, Transform& canvas, Levels_GameManager& manager, Levels_FinishLine& finish) {
  Transform& root = CreateUIObject(engine, "Panels", canvas, Stretched())->transform();
  GameObject* dim = CreateUIObject(engine, "blackBackgroungd", root, Stretched());
  // Made before the panels under the same root, so it comes first among its siblings and lies
  // beneath them. It also blocks game input while active, so taps beside a panel do not reach the
  // bird.
  manager.blackBackgroungd = dim->AddComponent<Image>(ImageDef{.graphic = {.color = GetTheme().dim, .blocksGameInput = true}});
  dim->SetActive(false);
  // Escape pauses the level; the panels' keys lie over that.
  auto* keys = root.gameObject().AddComponent<ScreenKeys>();
  // Pushed before the builders below add their own bindings; moving it after them would change
  // which binding lies on top.
  keys->bindings.push_back({.back = manager.pausePlayButton});
  BuildReviveOffer(engine, root, manager, *keys);
  BuildGameOverPanel(root, manager, *keys);
  BuildPausePanel(root, manager, *keys);
  BuildCompletedPanel(root, finish, *keys);
}

}  // namespace plumora::level_scene
