#pragma once
#include "platform/core/behaviour.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"
#include "platform/routine/routine.h"

namespace plumora {

class Button;
class LevelsPlayer;
class SpriteRenderer;
class Text;

/// The vertical line at a level's end. The bird crossing it marks the level finished, shows
/// the completion panel with the score and the attempt's coins counting up, and one second
/// later stops play; the panel's OK leads back to the level selector.
class Levels_FinishLine : public Behaviour {
 public:
  /// The finish line of the loaded level.
  static inline Ref<Levels_FinishLine> instance;

  /// The line's picture, stretched over the screen's height.
  Ref<SpriteRenderer> line;
  /// The bird has crossed the line in this attempt.
  bool levelCompleted = false;
  Ref<GameObject> completedPanel;
  Ref<Button> okButton;
  Ref<Text> scoreText_Ref;
  Ref<Text> newCollectedCoin_Ref;
  /// The attempt's coins, copied from the level manager at the crossing.
  int newCollectedCoins = 0;
  Ref<GameObject> normalCoinObject;
  Ref<GameObject> doubleCoinVideoButton;
  Ref<LevelsPlayer> _plLevel;
  Vec3 _downPoint{};

  /// Puts the line at height 0 and stretches it over the screen.
  void AdjustHeightScale();
  void GoToLevelSelector();
  /// The level manager's stop for a completed level.
  void StopPlayerMoving();
  /// Asks for the double-coin video when one is ready; otherwise nothing.
  void DoubleCoinButtonPressed();
  void DoubleCoin();
  void InactivateDoubleCoinButton();
  Routine IncreasingValueAnimation(float time, float initialValue, float endValue, Ref<Text> field);

 protected:
  void Start() override;
  void OnTriggerExit2D(Collider2D& other) override;
};

}  // namespace plumora
