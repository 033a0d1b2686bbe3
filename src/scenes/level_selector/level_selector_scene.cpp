/*
 * Builds the level selection screen and registers its builder with the engine under the scene's
 * name. The builder makes the camera and canvas first, then a `LevelSelector` object, and then the
 * widgets, storing in the selector's fields the ones it works with. The list is created empty
 * here, and the selector is given a button template and four state colours beside it. Control
 * comes back through the click handlers, which call the selector through a `Ref`.
 */
#include "scenes/level_selector/level_selector_scene.h"

#include "common/persistent_managers.h"
#include "common/scene_names.h"
#include "common/theme.h"
#include "levels/level_selector.h"
#include "platform/anim/animator.h"
#include "platform/core/engine.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_objects.h"
#include "scenes/kit/layout.h"
#include "scenes/kit/widgets.h"
#include "scenes/play/pieces.h"
#include "scenes/play/play_parts.h"
#include "scenes/play/play_tuning.h"

namespace plumora {

namespace {

using namespace kit;

// The grid's own units are canvas units: its rows stand 180 apart and its outer columns 100
// in from its sides, which on a list 720 wide gives square cells for 164-unit buttons.
constexpr Vec2 kListPosition{0, -840};
constexpr Vec2 kListSize{720, 780};
// With rows 180 apart this leaves a gap of 16 between the buttons of neighbouring rows.
constexpr float kButtonSide = 164;
constexpr int kNumberFontSize = 72;
constexpr Color kLocked = Color::Hex(0x4A4D80);

/// A gentle sway that asks for a tap: the level a video unlocks.
void AddMotion(GameObject& button) {
  auto& animator = *button.AddComponent<Animator>();
  // The first and last keys have the same scale, so the loop joins without a jump. At its peak,
  // halfway through, a button of 164 grows to about 177, still under the row step of 180; a
  // stronger sway would make neighbours in a column overlap.
  const AnimationClip sway = AnimationClip(1.2f).AddTrack(
      {.property = AnimatedProperty::LocalScale,
       .keys = {{.time = 0, .value = Vec3{1, 1, 1}},
                {.time = 0.6f, .value = Vec3{1.08f, 1.08f, 1}, .ease = Ease::EaseInOut},
                {.time = 1.2f, .value = Vec3{1, 1, 1}, .ease = Ease::EaseInOut}}});
  // Idle has no clip, and the sway is reached by firing the `ActivateMotion` trigger. No
  // transition leads back to Idle, so a button that has begun to sway has no way here to stop.
  animator.AddState({.name = "Idle"})
      .AddState({.name = "Motion", .clip = sway, .loop = true})
      .AddTransition({.to = "Motion", .trigger = "ActivateMotion"});
}

void BuildLevelButton(GameObject& root) {
  root.AddComponent<RectTransform>(At(kTopLeft, {}, Square(kButtonSide)));
  root.AddComponent<Image>(ImageDef{.sprite = "art/ui/level_button.svg", .preserveAspect = true});
  root.AddComponent<Button>();
  AddMotion(root);
  AddLabel(root.transform(), "Number", At(kCentre, {0, 6}, Square(kButtonSide)), "0",
           {.fontSize = kNumberFontSize, .color = GetTheme().sky});
  // The done mark sits in the corner and leaves the number readable, while the lock and the video
  // icon share the number's centre and would cover it if shown together with it.
  GameObject& done = AddImage(root.transform(), "DoneMark", At(kTopRight, {-14, -14}, Square(60)), "art/ui/level_done.svg")->gameObject();
  GameObject& lock = AddImage(root.transform(), "Lock", At(kCentre, {0, 6}, Square(72)), "art/ui/icon_lock.svg", GetTheme().textDim)->gameObject();
  GameObject& video = AddImage(root.transform(), "VideoIcon", At(kCentre, {0, 6}, Square(84)), "art/ui/icon_video.svg")->gameObject();
  // A copy of the template starts with its three marks hidden, so whatever sets a button's state
  // only has to turn on the ones it needs.
  done.SetActive(false);
  lock.SetActive(false);
  video.SetActive(false);
}

void BuildLevelSelector(Engine& engine) {
  // The scope object needs a name: it then lives until the function returns, whereas an unnamed
  // temporary would end at its own semicolon, before anything is built.
  Engine::BuildScope build(engine);
  EnsurePersistentManagers(engine);
  play_scene::BuildPlayCamera(engine);
  const Theme& theme = GetTheme();
  Transform& canvas = BuildCanvas(engine);
  // Created ahead of the widgets because the handlers below capture a `Ref` to it and its fields
  // are filled in as the widgets are made.
  auto* selector = engine.CreateObject("LevelSelector")->AddComponent<LevelSelector>();

  AddLabel(canvas, "Title", At(kTop, {0, -150}, {800, 132}), "LEVELS", {.fontSize = theme.fonts.title, .color = theme.highlight});
  AddRoundButton(canvas, {.name = "GoToMainMenu", .place = At(kTopLeft, {96, -96}, Square(132)), .icon = "art/ui/icon_arrow_left.svg",
                          .onClick = [s = Ref<LevelSelector>(selector)] {
                            if (s) s->GoToMainMenu();
                          }});
  // The pivot is on the right edge, so the row ends 45 from the canvas's side and reaches 573 to
  // the left from there. Its drop of 96 puts it level with the back button.
  selector->currencyText = AddCounter(canvas, {.name = "Currency",
                                               .place = {.anchorMin = kTopRight, .anchorMax = kTopRight, .pivot = {1, 0.5f},
                                                         .anchoredPosition = {-45, -96}, .sizeDelta = {573, 90}},
                                               .textName = "currencyText",
                                               .iconRight = true,
                                               .style = {.fontSize = 60}});
  selector->listLevel = CreateUIObject(engine, "listLevel", canvas, At(kTop, kListPosition, kListSize));
  // A far planet under the grid, hazed as the sky's planets are.
  AddImage(canvas, "Planet", At(kBottomRight, {-210, 420}, {400, 320}), "art/scenery/planet_ringed.svg",
           play_tuning::kPlanetHaze.WithAlpha(0.55f));
  AddLabel(canvas, "Hint", At(kBottom, {0, 240}, {900, 120}), "Finish a level to unlock the next one",
           {.fontSize = theme.fonts.caption, .color = theme.textDim});

  // `shown` is left at its default, so the panel and the parts added to it below start hidden.
  GameObject* panel = AddPanel(canvas, {.name = "descriptionLevelPanel", .title = "READY?"});
  Transform& p = panel->transform();
  selector->descriptionLevel = AddLabel(p, "descriptionLevel", At(kCentre, {0, 60}, {740, 420}), "",
                                        {.fontSize = theme.fonts.label, .wrap = true});
  // No `onClick` is given, so the button has no listener yet; the selector receives the button
  // itself.
  selector->okButton = AddPillButton(p, {.name = "okButton", .place = At(kCentre, {0, -300}, theme.sizes.pillButton),
                                         .caption = "PLAY", .icon = "art/ui/icon_play.svg", .face = theme.success});
  AddRoundButton(p, {.name = "DeactivateDescriptionPanel", .place = At(kTopRight, {-60, -60}, Square(120)),
                     .icon = "art/ui/icon_close.svg", .onClick = [s = Ref<LevelSelector>(selector)] {
                       if (s) s->DeactivateDescriptionPanel();
                     }});
  selector->descriptionLevelPanel = panel;

  selector->lockedButtonColor = kLocked;
  selector->unlockedButtonColor = theme.text;
  selector->doneLevelButtonColor = theme.success;
  selector->adButtonColor = theme.accent;
  // The template is made from `BuildLevelButton`, so a change to a button's look belongs in that
  // function, and the child names there should be kept in step with the code that looks them up.
  selector->levelButtonTemplate = Template("LevelButton", BuildLevelButton);
}

}  // namespace

void RegisterLevelSelectorScene(Engine& engine) { engine.RegisterScene(scenes::kLevelSelector, BuildLevelSelector); }

}  // namespace plumora
