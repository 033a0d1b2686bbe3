#include <string>

#include "platform/anim/animator.h"
#include "platform/core/engine.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_objects.h"
#include "common/color_marks.h"
#include "run/game_manager.h"
#include "run/player_controller.h"
#include "scenes/game/game_parts.h"
#include "scenes/game/game_tuning.h"
#include "scenes/game/special_modes_parts.h"
#include "scenes/game/ui_kit.h"

namespace plumora::game_scene {

using namespace game_tuning;

namespace {

constexpr Vec2 kTop{0.5f, 1};
constexpr Vec2 kTopLeft{0, 1};
constexpr Vec2 kTopRight{1, 1};

/// A quick swell and settle: the badge and the swatch say "changed" without a word.
void AddPop(GameObject& object, const char* trigger, float peak) {
  auto& animator = *object.AddComponent<Animator>();
  const AnimationClip pop = AnimationClip(0.3f)
                                .AddTrack({.property = AnimatedProperty::LocalScale,
                                           .keys = {{.time = 0, .value = Vec3{1, 1, 1}},
                                                    {.time = 0.1f, .value = Vec3{peak, peak, 1}, .ease = Ease::EaseOut},
                                                    {.time = 0.3f, .value = Vec3{1, 1, 1}, .ease = Ease::EaseInOut}}});
  animator.AddState({.name = "Idle"})
      .AddState({.name = "Pop", .clip = pop})
      .AddTransition({.to = "Pop", .trigger = trigger})
      .AddTransition({.from = "Pop", .to = "Idle", .onClipEnd = true});
}

}  // namespace

Transform& BuildCanvas(Engine& engine) {
  return CreateCanvas(engine, "Canvas", CanvasDef{.referenceResolution = kCanvasSize, .matchWidthOrHeight = 0.5f})
      ->transform();
}

void BuildHud(Engine& engine, Transform& canvas, GameManager& manager, PlayerController& bird) {
  Transform& root = CreateUIObject(engine, "HUD", canvas, Stretched())->transform();

  // The flame burns behind the score while a combo runs.
  Image* flame = AddImage(engine, root, "FireCombo", At(kTop, kFlamePosition, kFlameSize), "art/ui/combo_flame.svg");
  manager.fireCombo = &flame->gameObject();
  manager.scoreText_UI = AddLabel(engine, root, "Score", At(kTop, kScorePosition, kScoreSize), "0", kScoreFontSize);

  Image* badge = AddImage(engine, root, "Multiplier", At(kTop, kBadgePosition, kBadgeSize),
                          "art/ui/multiplier_badge.svg", kUiAccent);
  badge->preserveAspect = false;
  AddLabel(engine, badge->transform(), "Points", Stretched(), "X2", kBadgeFontSize);
  AddPop(badge->gameObject(), "PlayCircleAnim", 1.35f);
  badge->gameObject().SetActive(false);
  manager.circleMultiplierUI = &badge->gameObject();

  const auto start = static_cast<std::size_t>(kStartColor);
  Image* swatch = AddImage(engine, root, "ColorInfo", At(kTopLeft, kColorInfoPosition, {kColorInfoSize, kColorInfoSize}),
                           "art/ui/color_indicator.svg", kGameColors[start]);
  AddImage(engine, swatch->transform(), "Mark", Stretched(kColorInfoSize * 0.28f), ColorMarkSprite(kStartColor));
  AddPop(swatch->gameObject(), "ColorChange", 1.3f);
  manager.colorInfo = swatch;
  bird.colorInfoAnimator = swatch->gameObject().GetComponent<Animator>();

  AddImage(engine, root, "CoinIcon", At(kTopRight, kCoinIconPosition, {kCoinIconSize, kCoinIconSize}),
           "art/ui/icon_coin.svg");
  Text* coins = AddLabel(engine, root, "Coins",
                         {.anchorMin = kTopRight, .anchorMax = kTopRight, .pivot = {1, 0.5f},
                          .anchoredPosition = kCoinTextPosition, .sizeDelta = {160, 30}},
                         "0", kCoinFontSize, TextAnchor::MiddleRight);
  manager.currencyInGameText = coins;

  Button* pause = AddRoundButton(engine, root, "Pause", At(kTopLeft, kPauseButtonPosition, {kPauseButtonSize, kPauseButtonSize}),
                                 "art/ui/icon_pause.svg", kUiSecondary, [gm = Ref<GameManager>(&manager)] {
                                   if (gm) gm->PauseGame();
                                 });
  manager.pausePlayButton = pause;

  for (const char* word : kComboWords) {
    Image* plate = AddImage(engine, root, std::string("Combo ") + word, At(kTop, kComboWordPosition, kComboWordSize),
                            "art/ui/button_pill.svg", kUiAccent);
    plate->preserveAspect = false;
    AddLabel(engine, plate->transform(), "Word", Stretched(), word, kComboWordFontSize);
    plate->gameObject().SetActive(false);
    manager.ComboTextImages.push_back(plate);
  }

  // The burst gauge, slow motion, the borders' warning and the ship's hint (special_modes_hud.cpp).
  BuildSpecialModesHud(engine, root, bird);
}

}  // namespace plumora::game_scene
