// "TutorialGame": a header with the way out, six pages that slide in from the right one
// after another, a dot for each page and the Next button, which lights up once a page has
// acted out its lesson.
#include "scenes/tutorial/tutorial_scene.h"

#include <string>

#include "common/persistent_managers.h"
#include "common/scene_names.h"
#include "common/theme.h"
#include "platform/anim/animator.h"
#include "platform/core/engine.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_objects.h"
#include "progress/tutorial_pages.h"
#include "scenes/kit/backdrop.h"
#include "scenes/kit/screen_keys.h"
#include "scenes/kit/widgets.h"
#include "scenes/tutorial/tutorial_parts.h"

namespace plumora {

namespace {

using namespace kit;
using namespace tutorial_scene;

constexpr int kPages = 6;
/// Seconds a turn of the page takes.
constexpr float kTurn = 0.45f;
/// Seconds a new page acts out its lesson before Next lights up.
constexpr float kWatch = 1.4f;
constexpr float kDotSide = 26;

using LessonBuilder = void (*)(Transform&);
constexpr LessonBuilder kLessons[kPages] = {BuildFlapLesson,  BuildColourLesson, BuildColourChangeLesson,
                                            BuildComboLesson, BuildCoinLesson,   BuildPowerUpLesson};

std::string PagePath(int page) { return "Pages/Page." + std::to_string(page); }
std::string DotPath(int page) { return "Dots/Dot." + std::to_string(page); }

Color DotOff() { return GetTheme().textDim.WithAlpha(0.45f); }

/// A turn of the pages: page `from` slides out to the left and page `to` in from the right
/// (0 for none), and the dots follow. Once the new page has shown its lesson, Next lights
/// up; after the last page the tutorial hands over.
AnimationClip Turn(int from, int to) {
  AnimationClip clip(kTurn);
  if (from > 0) {
    clip.AddTrack(Keys(PagePath(from), AnimatedProperty::LocalPosition,
                       {{.time = 0, .value = Vec3{}}, {.time = kTurn, .value = Vec3{-1080, 0, 0}, .ease = Ease::EaseInOut}}));
    clip.AddTrack(Keys(PagePath(from), AnimatedProperty::Active, {{.time = 0, .value = true}, {.time = kTurn, .value = false}}));
    clip.AddTween({.path = DotPath(from), .property = AnimatedProperty::Color, .from = GetTheme().highlight,
                   .to = DotOff(), .duration = kTurn});
  }
  if (to > 0) {
    clip.AddTrack(Keys(PagePath(to), AnimatedProperty::Active, {{.time = 0, .value = true}}));
    clip.AddTrack(Keys(PagePath(to), AnimatedProperty::LocalPosition,
                       {{.time = 0, .value = Vec3{1080, 0, 0}}, {.time = kTurn, .value = Vec3{}, .ease = Ease::EaseOut}}));
    clip.AddTween({.path = DotPath(to), .property = AnimatedProperty::Color, .from = DotOff(),
                   .to = GetTheme().highlight, .duration = kTurn});
    clip.AddTrack(Pops(DotPath(to), {kTurn * 0.5f}, kTurn * 0.5f, 1.5f));
    clip.AddEvent(kTurn + kWatch, "BlinkNextButton");
  } else {
    clip.AddEvent(kTurn, "GoToNextScene");
  }
  if (to == kPages) {
    // The last page's button says that this is the end.
    for (const char* part : {"nextButton/Icon", "nextButton/Caption"}) {
      clip.AddTrack(Keys(part, AnimatedProperty::Active, {{.time = 0, .value = false}}));
    }
    for (const char* part : {"nextButton/DoneIcon", "nextButton/DoneCaption"}) {
      clip.AddTrack(Keys(part, AnimatedProperty::Active, {{.time = 0, .value = true}}));
    }
  }
  return clip;
}

void AddPageAnimator(GameObject& root, TutorialPages& pages) {
  auto* animator = root.AddComponent<Animator>();
  animator->updateMode = AnimatorUpdateMode::Unscaled;
  animator->AddState({.name = "Start"}).AddState({.name = "InPage1", .clip = Turn(0, 1)});
  animator->AddTransition({.to = "InPage1", .trigger = "InPage1"});
  for (int page = 1; page <= kPages; ++page) {
    const std::string move = "MovePage" + std::to_string(page);
    animator->AddState({.name = move, .clip = Turn(page, page < kPages ? page + 1 : 0)});
    animator->AddTransition({.to = move, .trigger = move});
  }
  animator->BindEvent("BlinkNextButton", &pages, &TutorialPages::BlinkNextButton)
      .BindEvent("GoToNextScene", &pages, &TutorialPages::GoToNextScene);
  pages.animator = animator;
}

void BuildPages(Engine& engine, Transform& root) {
  Transform& pages = CreateUIObject(engine, "Pages", root, Stretched())->transform();
  for (int page = 1; page <= kPages; ++page) {
    GameObject* object = CreateUIObject(engine, "Page." + std::to_string(page), pages, Stretched());
    kLessons[page - 1](object->transform());
    object->SetActive(false);
  }
  Transform& dots = CreateUIObject(engine, "Dots", root, At(kBottom, {0, 330}, {600, kDotSide * 2}))->transform();
  for (int page = 1; page <= kPages; ++page) {
    const float x = (static_cast<float>(page) - (kPages + 1) / 2.0f) * kDotSide * 2.4f;
    AddImage(dots, "Dot." + std::to_string(page), At(kCentre, {x, 0}, Square(kDotSide)), "art/ui/button_round.svg",
             DotOff());
  }
}

/// The Next button: off until a page has shown itself, then blinking until pressed.
void BuildNextButton(Transform& root, TutorialPages& pages) {
  const Theme& theme = GetTheme();
  const Vec2 size = theme.sizes.pillButton;
  Button* next = AddPillButton(root, {.name = "nextButton", .place = At(kBottom, {0, 170}, size), .caption = "NEXT",
                                      .icon = "art/ui/icon_arrow_right.svg", .face = theme.success,
                                      .onClick = [p = Ref<TutorialPages>(&pages)] {
                                        if (TutorialPages* live = p.Get()) live->ClickNextButton();
                                      }});
  // Made on, so that its caption keeps its colour; off until the first page has shown.
  next->SetInteractable(false);
  Transform& button = next->transform();
  const float iconSide = size.y * 0.6f;
  AddImage(button, "DoneIcon", At(kLeft, {iconSide * 0.9f, 0}, Square(iconSide)), "art/ui/icon_check.svg")
      ->gameObject()
      .SetActive(false);
  AddLabel(button, "DoneCaption", {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .anchoredPosition = {iconSide * 0.8f, 0},
                                   .sizeDelta = {-iconSide * 1.6f, 0}},
           "GOT IT", {.fontSize = theme.fonts.button})
      ->gameObject()
      .SetActive(false);

  const AnimationClip rest = AnimationClip(0).AddTrack(
      Keys("", AnimatedProperty::LocalScale, {{.time = 0, .value = Vec3{1, 1, 1}}}));
  const AnimationClip blink = AnimationClip(0.9f).AddTrack(
      Keys("", AnimatedProperty::LocalScale,
           {{.time = 0, .value = Vec3{1, 1, 1}}, {.time = 0.45f, .value = Vec3{1.08f, 1.08f, 1}, .ease = Ease::EaseInOut},
            {.time = 0.9f, .value = Vec3{1, 1, 1}, .ease = Ease::EaseInOut}}));
  auto* animator = next->gameObject().AddComponent<Animator>();
  animator->updateMode = AnimatorUpdateMode::Unscaled;
  animator->AddState({.name = "Idle", .clip = rest})
      .AddState({.name = "Blink", .clip = blink, .loop = true})
      .AddTransition({.to = "Blink", .trigger = "Blink"})
      .AddTransition({.to = "Idle", .trigger = "StopBlink"});
  pages.nextButton = next;
  pages.nextButtonAnimator = animator;
}

Button* BuildHeader(Transform& root, TutorialPages& pages) {
  const Theme& theme = GetTheme();
  AddLabel(root, "Heading", At(kTop, {0, -96}, {600, 90}), "HOW TO PLAY",
           {.fontSize = theme.fonts.label, .color = theme.textDim});
  // The way out: the same hand-over as after the last page.
  return AddPillButton(root, {.name = "GoToNextScene", .place = At(kTopRight, {-150, -96}, {220, 96}), .caption = "SKIP",
                       .face = theme.secondary, .fontSize = theme.fonts.caption, .sliceBorder = 48,
                       .onClick = [p = Ref<TutorialPages>(&pages)] {
                         if (TutorialPages* live = p.Get()) live->GoToNextScene();
                       }});
}

void BuildTutorial(Engine& engine) {
  Engine::BuildScope build(engine);
  EnsurePersistentManagers(engine);
  BuildBackdrop(engine);
  Transform& canvas = BuildCanvas(engine);
  GameObject* root = CreateUIObject(engine, "TutorialPages", canvas, Stretched());
  auto* pages = root->AddComponent<TutorialPages>();
  BuildPages(engine, root->transform());
  Button* skip = BuildHeader(root->transform(), *pages);
  BuildNextButton(root->transform(), *pages);
  AddPageAnimator(*root, *pages);
  // Escape skips, Enter presses Next once it takes taps.
  engine.CreateObject("Keys")->AddComponent<ScreenKeys>()->bindings.push_back(
      {.back = skip, .confirm = pages->nextButton});
}

}  // namespace

void RegisterTutorialScene(Engine& engine) { engine.RegisterScene(scenes::kTutorialGame, BuildTutorial); }

}  // namespace plumora
