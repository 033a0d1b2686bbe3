// The HUD of the special modes: the burst gauge, the slow-motion button with its countdown,
// the blocking borders' warning and flap counter, and the ship's steering hint.
#include <string>

#include "course/block_borders.h"
#include "course/course_refs.h"
#include "menus/power_up_set_sprites.h"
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
#include "scenes/kit/widgets.h"

namespace plumora::game_scene {

using namespace game_tuning;
using namespace kit;

namespace {

constexpr Vec3 kRest{1, 1, 1};

/// A looping swell of `peak` over `seconds` on the object at `path`.
AnimationClip Pulse(const char* path, float peak, float seconds) {
  return AnimationClip(seconds).AddTrack({.path = path,
                                          .property = AnimatedProperty::LocalScale,
                                          .keys = {{.time = 0, .value = kRest},
                                                   {.time = seconds / 2, .value = Vec3{peak, peak, 1}, .ease = Ease::EaseInOut},
                                                   {.time = seconds, .value = kRest, .ease = Ease::EaseInOut}}});
}

// The gauge and the slow-motion button show the first level's pictures until their first
// frame, when the bought levels' pictures replace them (BurstSlider, PowerUpSetSprites).

/// The gauge charges as a clockwise sweep of the burst badge from the top; when full it
/// pops once (with the "charged" sound) and then breathes until the burst is spent. A small
/// badge on its shoulder shows the burst's bought power. Returns that badge.
Image* BuildBurstGauge(Transform& hud, PlayerController& bird) {
  GameObject* gauge = &AddImage(hud, "burstSlider", At(kBottomLeft, kBurstGaugePosition, Square(kBurstGaugeSize)),
                                "art/ui/burst_gauge_frame.svg")
                         ->gameObject();
  Image* fill = AddImage(gauge->transform(), "Charge", Stretched(kBurstGaugeSize * 0.08f),
                         "art/ui/powerups/burst_recharge_0.svg", {},
                         {.fillMethod = FillMethod::Radial360, .fillAmount = 0, .fillOrigin = 2, .preserveAspect = true});
  AddLabel(gauge->transform(), "Caption", At(kBottom, {0, -24}, {270, 48}), "BURST",
           {.fontSize = kBurstLabelFontSize, .color = GetTheme().textDim});
  Image* power = AddImage(gauge->transform(), "burstFrontImage", At(kTopRight, {-18, -18}, Square(kBurstBadgeSize)),
                          "art/ui/powerups/burst_power_0.svg");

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
  return power;
}

/// Hidden until a pickup gives a charge; shows the seconds it lasts, counting down while
/// it runs. Returns the button's icon.
Image* BuildSlowMotionButton(Transform& hud, PlayerController& bird) {
  Button* button = AddRoundButton(hud, {.name = "SlowMotionButton",
                                        .place = At(kBottomRight, kSlowMotionButtonPosition, Square(kSlowMotionButtonSize)),
                                        .icon = "art/ui/powerups/slow_motion_time_0.svg",
                                        .onClick = [pl = Ref<PlayerController>(&bird)] {
                                          if (PlayerController* b = pl.Get()) b->EnableSlowMotionPowerUp();
                                        }});
  Transform& face = button->transform();
  Image* icon = face.Child(0).gameObject().GetComponent<Image>();  // the kit's round button puts its icon first
  Image* dot = AddImage(face, "CounterDot", At(kTopRight, {-24, -24}, Square(90)), "art/ui/button_round.svg",
                        GetTheme().accent);
  bird.SlowMotionCounter =
      AddLabel(dot->transform(), "SlowMotionCounter", Stretched(), "3", {.fontSize = kSlowMotionCounterFontSize});
  bird.SlowMotionButton = &button->gameObject();
  button->gameObject().SetActive(false);
  return icon;
}

/// The warning sign with the flaps still needed beside it; both show while the borders are
/// armed or closed.
void BuildBorderWarning(Engine& engine, Transform& hud, BlockBorders& borders) {
  GameObject* warning = CreateUIObject(engine, "warningSignObject", hud, At(kTopLeft, kBorderSignPosition, kBorderSignSize));
  AddImage(warning->transform(), "Sign", Stretched(), "art/ui/warning_sign.svg");
  borders.counterText = AddLabel(warning->transform(), "counterText",
                                 {.anchorMin = kRight, .anchorMax = kRight, .pivot = {0, 0.5f},
                                  .anchoredPosition = {24, 0}, .sizeDelta = {360, 90}},
                                 "3 flaps",
                                 {.fontSize = kBorderFlapsFontSize, .alignment = TextAnchor::MiddleLeft,
                                  .color = GetTheme().highlight});
  warning->AddComponent<Animator>()->AddState({.name = "Blink", .clip = Pulse("Sign", 1.15f, 0.6f), .loop = true});
  warning->SetActive(false);
  borders.warningSignObject = warning;
}

/// "Hold to rise": shown as the ship arrives, gone at the first touch or when it leaves.
void BuildShipHint(Engine& engine, Transform& hud, PlayerController& bird) {
  GameObject* tutorial = CreateUIObject(engine, "shipTutorialAnimator", hud, At(kBottom, kShipHintPosition, {660, 270}));
  GameObject* hint = CreateUIObject(engine, "ShipHint", tutorial->transform(), Stretched());
  AddImage(hint->transform(), "Hand", At(kTop, {0, -kShipHintHandSize / 2}, Square(kShipHintHandSize)),
           "art/ui/hand_tap.svg");
  AddLabel(hint->transform(), "Caption", At(kBottom, {0, 42}, {660, 84}), "HOLD TO RISE",
           {.fontSize = kShipHintFontSize, .color = GetTheme().highlight});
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
  auto* levels = hud.gameObject().AddComponent<PowerUpSetSprites>();
  levels->burstFrontImage = BuildBurstGauge(hud, bird);
  levels->slowMotionImage = BuildSlowMotionButton(hud, bird);
  if (BlockBorders* borders = bird.blockBorders.Get()) BuildBorderWarning(engine, hud, *borders);
  BuildShipHint(engine, hud, bird);
}

}  // namespace plumora::game_scene
