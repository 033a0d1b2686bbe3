/*
 * Builds the shared panel pieces from the kit's widgets, with callbacks passed in by the caller,
 * so nothing here knows which mode is running. Each function attaches its piece to the given
 * transform and returns the part the mode needs to handle later.
 */
#include "scenes/play/play_panels.h"

#include "common/theme.h"
#include "menus/ui_manager_in_game.h"
#include "platform/core/game_object.h"
#include "platform/ui/button.h"
#include "scenes/kit/widgets.h"
#include "scenes/menu/sound_controls.h"
#include "scenes/play/play_tuning.h"

namespace plumora::play_scene {

using namespace kit;
using namespace play_tuning;

PausePanel AddPausePanel(Transform& root, std::function<void()> onResume) {
  const Theme& theme = GetTheme();
  GameObject* panel = AddPanel(root, {.name = "pause_Panel", .place = At(kCentre, {}, kPausePanelSize), .title = "PAUSED",
                                      .titlePlace = At(kTop, {0, -126}, {kPausePanelSize.x, 132}), .sliceBorder = 64});
  Transform& p = panel->transform();
  // The manager component lives on the panel itself and is handed to the sound controls by
  // reference, so it has to be added before them.
  menu_scene::AddSoundControls(p, *panel->AddComponent<UIManagerInGame>(), 230);
  Button* resume = AddPillButton(p, {.name = "PauseGame", .place = At(kCentre, {0, -175}, theme.sizes.pillButton),
                                     .caption = "RESUME", .icon = "art/ui/icon_resume.svg", .face = theme.success,
                                     .fontSize = 54, .onClick = std::move(onResume)});
  return {panel, resume};
}

// Returns the count's text so the mode can write the number into it.
Text* AddCoinRow(Transform& panel) {
  return AddCounter(panel, {.name = "normalCoinObject",
                            .place = {.pivot = kCoinRowPivot, .anchoredPosition = {-60, 0}, .sizeDelta = kCoinRowSize},
                            .textName = "newCollectedCoin_Ref",
                            .iconMargin = 3,
                            .gap = 27,
                            .style = {.fontSize = GetTheme().fonts.number - 24}});
}

GameObject* AddDoubleCoinButton(Transform& panel, std::function<void()> onClick) {
  Button* button = AddPillButton(panel, {.name = "doubleCoinVideoButton", .place = At(kCentre, {180, 0}, GetTheme().sizes.pillButton),
                                         .caption = "X2", .icon = "art/ui/icon_video.svg", .onClick = std::move(onClick)});
  // The button is built complete with its handler and then hidden, so making the offer takes no
  // more than activating the returned object.
  button->gameObject().SetActive(false);
  return &button->gameObject();
}

}  // namespace plumora::play_scene
