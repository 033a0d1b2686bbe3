/*
 * Turns an animated tutorial one page per tap, locking the button after each tap until
 * BlinkNextButton unlocks it, and finally loads the scene chosen by the progress store.
 */
#include "progress/tutorial_pages.h"

#include <string>

#include "common/scene_names.h"
#include "platform/anim/animator.h"
#include "platform/core/engine.h"
#include "platform/ui/button.h"
#include "progress/main_game_manager.h"
#include "sounds/music.h"

namespace plumora {

namespace {

constexpr int kLastPage = 6;

void Trigger(const Ref<Animator>& animator, std::string_view trigger) {
  if (Animator* a = animator.Get()) a->SetTrigger(trigger);
}

}  // namespace

void TutorialPages::Start() {
  screenPage = 1;
  Trigger(animator, "InPage1");
}

void TutorialPages::ClickNextButton() {
  // The trigger uses the page number before it moves on: the first tap sends "MovePage1" and
  // leaves screenPage at 2. On page 6 the number stays, so it never names a seventh page.
  Trigger(animator, "MovePage" + std::to_string(screenPage));
  if (screenPage < kLastPage) ++screenPage;
  if (Button* button = nextButton.Get()) button->SetInteractable(false);
  StopBlinkNextButton();
  if (Music* music = Music::instance.Get()) music->PlayUISound();
}

void TutorialPages::BlinkNextButton() {
  Trigger(nextButtonAnimator, "Blink");
  if (Button* button = nextButton.Get()) button->SetInteractable(true);
}

void TutorialPages::StopBlinkNextButton() { Trigger(nextButtonAnimator, "StopBlink"); }

void TutorialPages::GoToNextScene() {
  const MainGameManager* store = MainGameManager::instance.Get();
  LoadScene(store != nullptr && store->tutorialForGameScene ? scenes::kGame : scenes::kMenu);
}

}  // namespace plumora
