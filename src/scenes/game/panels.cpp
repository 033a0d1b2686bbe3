/*
 * Builds the run's overlay panels: continue after a revive, revive offer, game over and pause,
 * over a shared dimming image. Each builder follows one path: it creates the widgets, binds their
 * buttons to GameManager methods, stores in the manager what the run needs to reach, and registers
 * the panel with the shared ScreenKeys. BuildPanels is the entry point and needs a manager whose
 * pause button is already set.
 */
#include "platform/core/engine.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "platform/ui/ui_objects.h"
#include "run/game_manager.h"
#include "scenes/game/game_parts.h"
#include "scenes/game/game_tuning.h"
#include "scenes/kit/call.h"
#include "scenes/kit/screen_keys.h"
#include "scenes/kit/widgets.h"
#include "scenes/play/play_panels.h"

namespace plumora::game_scene {

using namespace game_tuning;
using namespace kit;

namespace {

/// The pause and game-over panels' pair of round buttons: to the menu and once more.
struct LeaveButtons {
  Button* menu;
  Button* replay;
};
// Places the pair at x -180 and 180 on the height the caller picks: the game-over panel passes y
// -270, so its buttons sit at (-180, -270) and (180, -270).
LeaveButtons AddLeaveButtons(Transform& panel, GameManager& manager, float y, Color replayFace) {
  // The braces fill LeaveButtons by position. Both fields are Button pointers, so swapping the two
  // calls would still compile but exchange menu and replay for the callers.
  return {AddRoundButton(panel, {.name = "GoToMainMenu", .place = At(kCentre, {-180, y}, Square(GetTheme().sizes.roundButton)),
                                 .icon = "art/ui/icon_home.svg", .onClick = Call<&GameManager::GoToMainMenu>(manager)}),
          AddRoundButton(panel, {.name = "ReplayGame", .place = At(kCentre, {180, y}, Square(GetTheme().sizes.roundButton)),
                                 .icon = "art/ui/icon_replay.svg", .face = replayFace,
                                 .onClick = Call<&GameManager::ReplayGame>(manager)})};
}

void BuildRevivePanel(Transform& root, GameManager& manager, ScreenKeys& keys) {
  const Theme& theme = GetTheme();
  GameObject* panel = AddPanel(root, {.name = "revivePanel", .title = "CONTINUE?"});
  Transform& p = panel->transform();
  manager.reviveCounter =
      AddLabel(p, "reviveCounter", At(kCentre, {0, 144}, {360, 240}), "5", {.fontSize = kReviveCounterFontSize});
  // Not interactable: the slider only displays a value, and the player cannot drag it.
  manager.reviveSlider =
      AddSlider(p, {.name = "reviveSlider", .place = At(kCentre, {0, -24}, {660, 42}), .interactable = false});
  Button* revive = AddPillButton(p, {.name = "ReviveButtonPressed", .place = At(kCentre, {0, -198}, theme.sizes.pillButton),
                    .caption = "REVIVE", .icon = "art/ui/icon_play.svg", .face = theme.success,
                    .onClick = Call<&GameManager::ReviveButtonPressed>(manager)});
  // Sits 180 units below the revive button (-198 to -378), so a pill height above 180 would make
  // the two overlap.
  Button* skip = AddPillButton(p, {.name = "reviveSkip", .place = At(kCentre, {0, -378}, theme.sizes.pillButton),
                                   .caption = "NO THANKS", .face = theme.secondary,
                                   .onClick = Call<&GameManager::SkipReviveButtonPressed>(manager)});
  // Hidden from the start; the manager receives the button's object, which is what has to be
  // activated to show it.
  skip->gameObject().SetActive(false);
  manager.reviveSkip = &skip->gameObject();
  manager.revivePanel = panel;
  // Escape declines only once the offer shows its skip button.
  keys.Stack(panel, skip, revive);
}

void BuildGameOverPanel(Transform& root, GameManager& manager, ScreenKeys& keys) {
  const Theme& theme = GetTheme();
  GameObject* panel = AddPanel(root, {.name = "gameOverPanel", .title = "GAME OVER"});
  Transform& p = panel->transform();
  const LabelStyle heading{.color = theme.textDim};
  AddLabel(p, "ScoreLabel", At(kCentre, {-210, 240}, {360, 72}), "SCORE", heading);
  manager.score_GameOver_Ref =
      AddLabel(p, "score_GameOver_Ref", At(kCentre, {-210, 150}, {390, 132}), "0", {.fontSize = theme.fonts.number});
  AddLabel(p, "BestLabel", At(kCentre, {210, 240}, {360, 72}), "BEST", heading);
  manager.highScore_GameOver_Ref = AddLabel(p, "highScore_GameOver_Ref", At(kCentre, {210, 150}, {390, 132}), "0",
                                            {.fontSize = theme.fonts.number, .color = theme.highlight});

  manager.newCollectedCoin_Ref = play_scene::AddCoinRow(p);
  // The coin row is reached as the parent of the label stored just above, so this must follow that
  // assignment, and the label must stay a direct child of the row.
  manager.normalCoinObject = &manager.newCollectedCoin_Ref->transform().Parent()->gameObject();
  manager.doubleCoinVideoButton =
      play_scene::AddDoubleCoinButton(p, Call<&GameManager::DoubleCoinButtonPressed>(manager));

  const LeaveButtons leave = AddLeaveButtons(p, manager, -270, theme.success);
  manager.gameOverPanel = panel;
  // Escape takes the menu button here, so backing out of a finished run leaves the scene instead
  // of replaying.
  keys.Stack(panel, leave.menu, leave.replay);
}

void BuildPausePanel(Transform& root, GameManager& manager, ScreenKeys& keys) {
  // The panel gets the same PauseGame callback as the HUD's pause button, so that method has to
  // serve both for pausing and for resuming.
  const play_scene::PausePanel pause = play_scene::AddPausePanel(root, Call<&GameManager::PauseGame>(manager));
  // The returned pair is not needed, because neither of these buttons is registered for the keys.
  AddLeaveButtons(pause.panel->transform(), manager, -420, GetTheme().accent);
  manager.pause_Panel = pause.panel;
  // Resume fills both button slots, so Escape returns to the run and cannot drop it for the menu.
  keys.Stack(pause.panel, pause.resume, pause.resume);
}

/// After a revive the scene waits, frozen, until the player taps anywhere.
void BuildContinuePanel(Engine& engine, Transform& root, GameManager& manager, ScreenKeys& keys) {
  GameObject* panel = CreateUIObject(engine, "continue_panel_revived", root, Stretched());
  // Alpha 0 keeps the image invisible while it still spans the whole screen and blocks game input,
  // so the tap that resumes is kept from the game.
  panel->AddComponent<Image>(ImageDef{.graphic = {.color = {0, 0, 0, 0}, .blocksGameInput = true}});
  Button* resume = panel->AddComponent<Button>();
  resume->onClick.AddListener(Call<&GameManager::PauseGame>(manager));
  // Null leaves this panel without a button for Escape.
  keys.Stack(panel, nullptr, resume);
  AddImage(panel->transform(), "Hand", At(kCentre, {0, -120}, Square(240)), "art/ui/hand_tap.svg");
  AddLabel(panel->transform(), "Hint", At(kCentre, {0, -330}, {900, 120}), "TAP TO CONTINUE",
           {.fontSize = GetTheme().fonts.title - 18});
  // Deactivating the parent hides the hand and the hint with it.
  panel->SetActive(false);
  manager.continue_panel_revived = panel;
}

}  // namespace

void BuildPanels(Engine& engine, Transform& canvas, GameManager& manager) {
  Transform& root = CreateUIObject(engine, "Panels", canvas, Stretched())->transform();
  // Created before the panels, so it is the first child of their common root.
  GameObject* dim = CreateUIObject(engine, "blackBackgroungd", root, Stretched());
  manager.blackBackgroungd =
      dim->AddComponent<Image>(ImageDef{.graphic = {.color = GetTheme().dim, .blocksGameInput = true}});
  // It blocks game input across the whole screen, so it must stay inactive while the run is being
  // played.
  dim->SetActive(false);
  // Escape pauses the run; the panels' keys lie over that.
  auto* keys = root.gameObject().AddComponent<ScreenKeys>();
  // The pause button is read from the manager here, so BuildHud must have stored it already. The
  // ScreenKeys component also has to exist before the builders below, since each of them registers
  // its panel with it.
  keys->bindings.push_back({.back = manager.pausePlayButton});
  BuildContinuePanel(engine, root, manager, *keys);
  BuildRevivePanel(root, manager, *keys);
  BuildGameOverPanel(root, manager, *keys);
  BuildPausePanel(root, manager, *keys);
}

}  // namespace plumora::game_scene
