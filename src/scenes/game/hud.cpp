/*
 * Builds the in-run HUD as one stretched UI tree under the canvas. The widgets the run changes
 * later are handed over as pointers in the manager's fields, and the bird gets the colour swatch's
 * animator. Control comes back through the pause button, which calls the manager. BuildPanels
 * reads the pause button from the manager, so BuildHud has to run before it.
 */
#include <string>

#include "common/color_marks.h"
#include "common/theme.h"
#include "platform/anim/animator.h"
#include "platform/core/engine.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_objects.h"
#include "run/game_manager.h"
#include "run/player_controller.h"
#include "scenes/game/game_parts.h"
#include "scenes/game/game_tuning.h"
#include "scenes/game/special_modes_parts.h"
#include "scenes/kit/layout.h"
#include "scenes/kit/widgets.h"
#include "scenes/play/play_parts.h"

namespace plumora::game_scene {

using namespace game_tuning;
using namespace kit;


void BuildHud(Engine& engine, Transform& canvas, GameManager& manager, PlayerController& bird) {
  const Theme& theme = GetTheme();
  Transform& root = CreateUIObject(engine, "HUD", canvas, Stretched())->transform();

  // The flame burns behind the score while a combo runs.
  manager.fireCombo = &AddImage(root, "fireCombo", At(kTop, kFlamePosition, kFlameSize), "art/ui/combo_flame.svg")->gameObject();
  manager.scoreText_UI =
      AddLabel(root, "scoreText_UI", At(kTop, kScorePosition, kScoreSize), "0", {.fontSize = theme.fonts.score});

  manager.circleMultiplierUI = play_scene::AddMultiplierBadge(root);
  Image* swatch = play_scene::AddColorSwatch(root, kStartColor);
  manager.colorInfo = swatch;
  // The Animator is looked up on the swatch's own object, so AddColorSwatch has to have put one
  // there by now.
  bird.colorInfoAnimator = swatch->gameObject().GetComponent<Animator>();

  // Both anchors meet in the top right corner, and a pivot x of 1 puts the position on the
  // counter's right edge, so a wider counter grows to the left.
  manager.currencyInGameText = AddCounter(root, {.name = "Currency",
                                                 .place = {.anchorMin = kTopRight, .anchorMax = kTopRight, .pivot = {1, 0.5f},
                                                           .anchoredPosition = kCoinCounterPosition, .sizeDelta = kCoinCounterSize},
                                                 .textName = "currencyInGameText",
                                                 .iconRight = true,
                                                 .style = {.fontSize = kCoinFontSize}});

  manager.pausePlayButton = AddRoundButton(root, {.name = "pausePlayButton",
                                                  .place = At(kTopLeft, kPauseButtonPosition, Square(kPauseButtonSize)),
                                                  .icon = "art/ui/icon_pause.svg",
                                                  .onClick = [gm = Ref<GameManager>(&manager)] {
                                                    // The Ref is tested at the press, so the button does
                                                    // nothing once it no longer holds a manager.
                                                    if (gm) gm->PauseGame();
                                                  }});

  // Plates are appended in the order of kComboWords, so ComboTextImages[i] shows word i. They
  // share one position and start hidden; two active at once would overlap.
  for (std::size_t i = 0; i < std::size(kComboWords); ++i) {
    Image* plate = AddImage(root, "ComboTextImages." + std::to_string(i), At(kTop, kComboWordPosition, kComboWordSize),
                            "art/ui/button_pill.svg", theme.accent, {});
    AddLabel(plate->transform(), "Word", Stretched(), kComboWords[i], {.fontSize = kComboWordFontSize});
    plate->gameObject().SetActive(false);
    manager.ComboTextImages.push_back(plate);
  }

  // The burst gauge, slow motion, the borders' warning and the ship's hint (special_modes_hud.cpp).
  BuildSpecialModesHud(engine, root, bird);
}

}  // namespace plumora::game_scene
