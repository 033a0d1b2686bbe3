// The HUD of a level in play: the run's score, flame, badge, colour swatch, pause button and
// coins, with the level's name and target under the score.
#include <string>

#include "common/theme.h"
#include "levels/levels_game_manager.h"
#include "platform/core/engine.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_objects.h"
#include "scenes/kit/layout.h"
#include "scenes/kit/widgets.h"
#include "scenes/levels/level_parts.h"
#include "scenes/play/play_parts.h"
#include "scenes/play/play_tuning.h"

namespace plumora::level_scene {

using namespace kit;
using namespace play_tuning;

namespace {
/// The coin count's place: its text is moved 20 canvas units left per digit from x = 30 of
/// a point just left of the coin icon, so the number grows leftwards from the icon.
constexpr Vec2 kCoinsOrigin{-168, -96};
constexpr Vec2 kCoinIconPosition{-84, -96};
constexpr float kCoinIconSide = 78;
constexpr Vec2 kCoinTextSize{420, 90};
/// The level's name and target, small, under the score.
constexpr Vec2 kGoalPosition{0, -282};
constexpr Vec2 kGoalSize{900, 60};
constexpr int kGoalFontSize = 42;
/// The combo lettering pops up under the goal line instead of over it.
constexpr Vec2 kComboWordBelowGoal{kComboWordPosition.x, kComboWordPosition.y - 66};
}  // namespace

void BuildLevelHud(Engine& engine, Transform& canvas, Levels_GameManager& manager, const LevelLayout& level) {
  const Theme& theme = GetTheme();
  Transform& root = CreateUIObject(engine, "HUD", canvas, Stretched())->transform();

  manager.fireCombo = &AddImage(root, "fireCombo", At(kTop, kFlamePosition, kFlameSize), "art/ui/combo_flame.svg")->gameObject();
  manager.scoreText_UI =
      AddLabel(root, "scoreText_UI", At(kTop, kScorePosition, kScoreSize), "0", {.fontSize = theme.fonts.score});
  AddLabel(root, "levelGoal", At(kTop, kGoalPosition, kGoalSize),
           "LEVEL " + std::to_string(level.id) + "  " + level.name + "  -  TARGET " + std::to_string(level.scoreToAchieve),
           {.fontSize = kGoalFontSize, .color = theme.textDim});

  manager.circleMultiplierUI = play_scene::AddMultiplierBadge(root);
  manager.colorInfo = play_scene::AddColorSwatch(root, level.startColor);

  AddImage(root, "CoinIcon", At(kTopRight, kCoinIconPosition, Square(kCoinIconSide)), "art/ui/icon_coin.svg");
  Transform& coins = CreateUIObject(engine, "Currency", root, At(kTopRight, kCoinsOrigin, {}))->transform();
  manager.currencyInGameText = AddLabel(coins, "currencyInGameText", At(kCentre, {10, 0}, kCoinTextSize), "0",
                                        {.fontSize = kCoinFontSize});

  manager.pausePlayButton = AddRoundButton(root, {.name = "pausePlayButton",
                                                  .place = At(kTopLeft, kPauseButtonPosition, Square(kPauseButtonSize)),
                                                  .icon = "art/ui/icon_pause.svg",
                                                  .onClick = [gm = Ref<Levels_GameManager>(&manager)] {
                                                    if (gm) gm->PauseGame();
                                                  }});

  Image* word = AddImage(root, "onFireTextImage", At(kTop, kComboWordBelowGoal, kComboWordSize), "art/ui/button_pill.svg",
                         theme.accent, {});
  AddLabel(word->transform(), "Word", Stretched(), "ON FIRE!", {.fontSize = kComboWordFontSize});
  word->gameObject().SetActive(false);
  manager.onFireTextImage = word;
}

}  // namespace plumora::level_scene
