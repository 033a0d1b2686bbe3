// The HUD of the special modes: the burst gauge, the slow-motion button with its countdown,
// the blocking borders' warning and flap counter, and the ship's steering hint.
#include <string>

#include "course/block_borders.h"
#include "course/course_refs.h"
#include "platform/anim/animator.h"
#include "platform/core/engine.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_objects.h"
#include "progress/power_up.h"
#include "run/burst_slider.h"
#include "run/player_controller.h"
#include "scenes/game/game_tuning.h"
#include "scenes/game/special_modes_parts.h"
#include "scenes/game/ui_kit.h"

namespace plumora::game_scene {

using namespace game_tuning;

namespace {

constexpr Vec2 kBottomLeft{0, 0};
constexpr Vec2 kBottomRight{1, 0};
constexpr Vec2 kBottom{0.5f, 0};
constexpr Vec2 kTopLeft{0, 1};
constexpr Vec3 kRest{1, 1, 1};

Vec2 Square(float side) { return {side, side}; }

/// A looping swell of `peak` over `seconds` on the object at `path`.
AnimationClip Pulse(const char* path, float peak, float seconds) {
  return AnimationClip(seconds).AddTrack({.path = path,
                                          .property = AnimatedProperty::LocalScale,
                                          .keys = {{.time = 0, .value = kRest},
                                                   {.time = seconds / 2, .value = Vec3{peak, peak, 1}, .ease = Ease::EaseInOut},
                                                   {.time = seconds, .value = kRest, .ease = Ease::EaseInOut}}});
}

/// The gauge charges as a clockwise sweep of the burst badge from the top; when full it
/// pops once (with the "charged" sound) and then breathes until the burst is spent.
void BuildBurstGauge(Engine& engine, Transform& hud, PlayerController& bird) {
  GameObject* gauge = CreateUIObject(engine, "BurstGauge", hud, At(kBottomLeft, kBurstGaugePosition, Square(kBurstGaugeSize)));
  gauge->AddComponent<Image>(ImageDef{.graphic = {.raycastTarget = false}, .sprite = "art/ui/burst_gauge_frame.svg",
                                      .preserveAspect = true});
  Image* fill = AddImage(engine, gauge->transform(), "Charge", Stretched(kBurstGaugeSize * 0.08f),
                         PowerUpPicture("burst_recharge", EPowerUps::BurstRecharge));
  fill->fillMethod = FillMethod::Radial360;
  fill->fillOrigin = 2;
  fill->fillAmount = 0;
  AddLabel(engine, gauge->transform(), "Caption", At({0.5f, 0}, {0, -8}, {90, 16}), "BURST", kBurstLabelFontSize,
           TextAnchor::MiddleCenter, kUiTextDim);

  auto* slider = gauge->AddComponent<BurstSlider>();
  slider->_pl = &bird;
  slider->burstSlider = fill;
  const AnimationClip filled = AnimationClip(0.3f)
                                   .AddTrack({.path = "Charge",
                                              .property = AnimatedProperty::LocalScale,
                                              .keys = {{.time = 0, .value = kRest},
                                                       {.time = 0.12f, .value = Vec3{1.3f, 1.3f, 1}, .ease = Ease::EaseOut},
                                                       {.time = 0.3f, .value = kRest, .ease = Ease::EaseInOut}}})
                                   .AddEvent(0, "PlayChargeFilledSoundEffect");
  auto* animator = gauge->AddComponent<Animator>();
  animator->AddState({.name = "Charging"})
      .AddState({.name = "Filled", .clip = filled})
      .AddState({.name = "Ready", .clip = Pulse("Charge", 1.1f, 0.8f), .loop = true})
      .AddTransition({.to = "Filled", .trigger = "BurstFull"})
      .AddTransition({.from = "Filled", .to = "Ready", .onClipEnd = true})
      .AddTransition({.to = "Charging", .trigger = "BurstEmpty"})
      .BindEvent("PlayChargeFilledSoundEffect", slider, &BurstSlider::PlayChargeFilledSoundEffect);
  slider->burstAnimatorFilled = animator;
  bird.burstSlider = slider;
}

/// Hidden until a pickup gives a charge; shows the seconds it lasts, counting down while
/// it runs.
void BuildSlowMotionButton(Engine& engine, Transform& hud, PlayerController& bird) {
  Button* button = AddRoundButton(engine, hud, "SlowMotionButton",
                                  At(kBottomRight, kSlowMotionButtonPosition, Square(kSlowMotionButtonSize)),
                                  PowerUpPicture("slow_motion_time", EPowerUps::SlowMotionTime), kUiSecondary,
                                  [pl = Ref<PlayerController>(&bird)] {
                                    if (PlayerController* b = pl.Get()) b->EnableSlowMotionPowerUp();
                                  });
  Transform& face = button->transform();
  Image* dot = AddImage(engine, face, "CounterDot", At({1, 1}, {-8, -8}, Square(30)), "art/ui/button_round.svg", kUiAccent);
  bird.SlowMotionCounter = AddLabel(engine, dot->transform(), "SlowMotionCounter", Stretched(), "3",
                                    kSlowMotionCounterFontSize);
  bird.SlowMotionButton = &button->gameObject();
  button->gameObject().SetActive(false);
}

/// The warning sign with the flaps still needed beside it; both show while the borders are
/// armed or closed.
void BuildBorderWarning(Engine& engine, Transform& hud, BlockBorders& borders) {
  GameObject* warning = CreateUIObject(engine, "BorderWarning", hud, At(kTopLeft, kBorderSignPosition, kBorderSignSize));
  AddImage(engine, warning->transform(), "Sign", Stretched(), "art/ui/warning_sign.svg");
  borders.counterText = AddLabel(engine, warning->transform(), "BorderFlaps",
                                 {.anchorMin = {1, 0.5f}, .anchorMax = {1, 0.5f}, .pivot = {0, 0.5f},
                                  .anchoredPosition = {8, 0}, .sizeDelta = {120, 30}},
                                 "3 flaps", kBorderFlapsFontSize, TextAnchor::MiddleLeft, kUiHighlight);
  warning->AddComponent<Animator>()->AddState({.name = "Blink", .clip = Pulse("Sign", 1.15f, 0.6f), .loop = true});
  warning->SetActive(false);
  borders.warningSignObject = warning;
}

/// "Hold to rise": shown as the ship arrives, gone at the first touch or when it leaves.
void BuildShipHint(Engine& engine, Transform& hud, PlayerController& bird) {
  GameObject* tutorial = CreateUIObject(engine, "ShipTutorial", hud, At(kBottom, kShipHintPosition, {220, 90}));
  GameObject* hint = CreateUIObject(engine, "ShipHint", tutorial->transform(), Stretched());
  AddImage(engine, hint->transform(), "Hand", At({0.5f, 1}, {0, -kShipHintHandSize / 2}, Square(kShipHintHandSize)),
           "art/ui/hand_tap.svg");
  AddLabel(engine, hint->transform(), "Caption", At({0.5f, 0}, {0, 14}, {220, 28}), "HOLD TO RISE", kShipHintFontSize,
           TextAnchor::MiddleCenter, kUiHighlight);
  hint->SetActive(false);
  const AnimationClip hidden = AnimationClip(0).AddTrack(
      {.path = "ShipHint", .property = AnimatedProperty::Active, .keys = {{.time = 0, .value = false}}});
  AnimationClip shown = Pulse("ShipHint/Hand", 1.15f, 0.7f);
  shown.AddTrack({.path = "ShipHint", .property = AnimatedProperty::Active, .keys = {{.time = 0, .value = true}}});
  auto* animator = tutorial->AddComponent<Animator>();
  animator->AddState({.name = "Hidden", .clip = hidden})
      .AddState({.name = "Shown", .clip = shown, .loop = true})
      .AddTransition({.to = "Shown", .trigger = "ShipTutorial"})
      .AddTransition({.to = "Hidden", .trigger = "StopShipTutorial"});
  bird.shipTutorialAnimator = animator;
}

}  // namespace

std::string PowerUpPicture(std::string_view name, EPowerUps which) {
  return "art/ui/powerups/" + std::string(name) + "_" + std::to_string(PowerUpRecord(which).currentLevel) + ".svg";
}

void BuildSpecialModesHud(Engine& engine, Transform& hud, PlayerController& bird) {
  BuildBurstGauge(engine, hud, bird);
  BuildSlowMotionButton(engine, hud, bird);
  if (BlockBorders* borders = bird.blockBorders.Get()) BuildBorderWarning(engine, hud, *borders);
  BuildShipHint(engine, hud, bird);
}

}  // namespace plumora::game_scene
