#pragma once
#include "platform/core/behaviour.h"
#include "platform/core/handle.h"

namespace plumora {

class Animator;
class Button;

/// The paged tutorial ("TutorialGame"): six animated pages turned by the Next button. The
/// scene's page animations enable the button (BlinkNextButton) once a page has shown
/// itself, and after the last page hand over to the endless run or the menu
/// (GoToNextScene), as the progress store's tutorial flag says.
class TutorialPages : public Behaviour {
 public:
  /// Plays the pages: "InPage1", then "MovePage1" to "MovePage6".
  Ref<Animator> animator;
  /// Plays the Next button's "Blink" and "StopBlink".
  Ref<Animator> nextButtonAnimator;
  Ref<Button> nextButton;
  /// The page shown, 1 to 6.
  int screenPage = 1;

  /// Moves on from the page shown; the button stays off until the next page enables it.
  void ClickNextButton();
  /// The button blinks and takes taps.
  void BlinkNextButton();
  void StopBlinkNextButton();
  /// To "Game" when the tutorial was started from the first-run question, else to "Menu".
  void GoToNextScene();

 protected:
  void Start() override;
};

}  // namespace plumora
