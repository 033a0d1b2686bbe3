#pragma once
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"
#include "platform/routine/routine.h"

namespace plumora {

class GameObject;
class Image;
class Button;
class Slider;
class Text;
class PlayerController;

/// The state of one endless run: score, combo multiplier and its badge, the coins of this
/// run and the total shown during play, and the two flags every behaviour of the run
/// consults. It also ends the run: the death, the one revive a run may get, the game-over
/// panel with its counting numbers and the stored best score, the pause menu and leaving.
///
/// Scoring in one sentence: each scored obstacle adds the multiplier `points`; each clean
/// ring pass or combo pickup first raises `points` by one; touching a ring's edge puts it
/// back to 1.
///
/// Lives on the object tagged "Managers" of the scene "Game", as long as that scene.
class GameManager : public Behaviour {
 public:
  /// The live run manager, registered at its first frame.
  static inline Ref<GameManager> instance;

  // ---- run state -------------------------------------------------------------------------
  /// The run's score.
  int score = 0;
  /// The combo multiplier: what the next scored obstacle adds.
  int points = 1;
  /// The run has ended.
  bool gameOver = false;
  /// Play is halted: pause menu, revive offer, game-over panel.
  bool gamePaused = false;
  /// Coins collected in this run.
  int newCollectedCoins = 0;
  /// The next combo is the first since the last reset: it shows smoke instead of fire.
  bool initialSmokeWhenComboPoint = true;
  /// The next speed-up milestone, in units of 30 score points.
  int incrementConditionMultiplier = 1;
  /// The bird, found at the first frame.
  Ref<PlayerController> _pl;

  // ---- scene-set HUD -----------------------------------------------------------------------
  /// The score during play.
  Ref<Text> scoreText_UI;
  /// The flame badge shown while a combo runs (an object with an image).
  Ref<GameObject> fireCombo;
  /// The game-over panel's score, best score and coins.
  Ref<Text> score_GameOver_Ref;
  Ref<Text> highScore_GameOver_Ref;
  Ref<Text> newCollectedCoin_Ref;
  /// The total of coins owned, during play.
  Ref<Text> currencyInGameText;
  /// Dimming layer behind the panels.
  Ref<Image> blackBackgroungd;
  /// The pause button shown during play.
  Ref<Button> pausePlayButton;
  Ref<GameObject> gameOverPanel;
  Ref<GameObject> pause_Panel;
  /// Words shown on a combo; one is picked at random each time.
  std::vector<Ref<Image>> ComboTextImages;
  /// The multiplier badge: an animator, a child text and a rect transform.
  Ref<GameObject> circleMultiplierUI;
  /// The swatch showing the bird's colour.
  Ref<Image> colorInfo;
  /// Decimal digits of the score already accounted for in the badge's position.
  int numberOfScoreDigits = 1;

  // ---- end of the run ----------------------------------------------------------------------
  /// The revive offer.
  Ref<GameObject> revivePanel;
  /// Seconds left on the offer.
  Ref<Text> reviveCounter;
  /// Progress of the offer's time, 0 to 1.
  Ref<Slider> reviveSlider;
  /// The skip button, shown after 3 s of the offer.
  Ref<GameObject> reviveSkip;
  /// The panel that waits for a tap after a revive.
  Ref<GameObject> continue_panel_revived;
  /// Elapsed real seconds of the revive offer.
  float reviveLoadProgress = 0;
  /// The running revive countdown.
  RoutineId reviveRoutine{};
  /// This run has used its revive.
  bool alreadyRevived = false;
  /// The coin count on the game-over panel (moved aside when the double-coin offer shows).
  Ref<GameObject> normalCoinObject;
  /// The double-coin offer button.
  Ref<GameObject> doubleCoinVideoButton;
  /// What killed the bird; 5 is the slide ring.
  int diedBecauseOfObstacle = 0;

  // ---- scoring -----------------------------------------------------------------------------
  /// Scores a passed obstacle: adds `points`, shows it, plays the point sound, moves the
  /// badge past new digits and raises the bird's speed at the milestones. Nothing once over.
  void UpdateScore();
  /// Raises the multiplier with its effects: badge, flame, words, shake, vibration, sounds.
  /// Always followed by UpdateScore. Nothing once the run is over.
  void ComboPoint();
  /// Puts the multiplier back to 1 and hides the combo effects; the score stays.
  void ResetCombo();
  /// One coin, or `amount` coins: stored at once, counted for the run, shown. Also after
  /// the run has ended.
  void GotCoin();
  void GotCoin(int amount);
  /// Adds to `newCollectedCoins` only.
  void IncrementNewCollectedCoins();
  void IncrementNewCollectedCoins(int amount);
  /// Plain access to `score`, without display or sound.
  int GetScore() const;
  void SetScore(int val);
  void AddToScore(int val);
  /// The speed-up test as a query: true (and the next milestone armed) when the score is
  /// past the current milestone and below 180.
  bool IsTimeToIncrementSpeed();
  /// Shows `val` coins, grouped with apostrophes.
  void UpdateCurrencyInGameDisplay(int val);
  /// Paints the colour swatch in colour `colorState`.
  void ChangeColorInfoMaterial(int colorState);
  /// Shows `go` for 2.5 s.
  void ActivateTextObject(GameObject* go);
  /// Timed routine: hides `go` after `time` scaled seconds.
  Routine DeactivateObjectAfter(Ref<GameObject> go, float time);
  /// Shows the badge with "X" + `points` and plays its pop.
  void ActivateCircleMultiplierAndUpdate();
  void DeactivareCircleMultiplier();
  /// Moves the badge `mult` × 10 points right.
  void MoveCircleMultiplierToRight(int mult);
  bool isGameOver() const;
  bool isGamePaused() const;
  void SetGameOver(bool value);
  void SetGamePaused(bool value);

  // ---- end of the run ----------------------------------------------------------------------
  /// Ends the run (once): stops time and offers the revive, or, after a revive, lets the
  /// bird fall for a second before the game-over panel.
  void GameOver();
  /// Timed routine on real time: the revive countdown, then the game-over panel.
  Routine ReviveLoader(float time);
  /// Timed routine on real time: shows the skip button after `time` seconds.
  Routine ShowSkipReviveButton(float time);
  /// Declines the revive: the bird falls for 0.1 s, then the game-over panel.
  void SkipReviveButtonPressed();
  /// Accepts the revive.
  void ReviveButtonPressed();
  /// Puts the bird back before the obstacle it died at, frozen until the continue tap.
  void RevivePLayer();
  bool IsAlreadyRevived() const;
  /// Shows the final panel: counting numbers, the stored best score and, when the ad
  /// service has a video ready, the double-coin offer. Counts the run for the casual video.
  void GameOverPanel();
  /// True when the stored best score is below `compareScore`.
  bool NewHighScore(int compareScore) const;
  /// Timed routine on real time: counts `field` up from `initialValue` to `endValue`.
  Routine IncreasingValueAnimation(float time, float initialValue, float endValue, Ref<Text> field);
  /// The double-coin button: the click sound and the rewarded video, whose end credits the
  /// coins again (DoubleCoin) and whose skip or failure withdraws the offer.
  void DoubleCoinButtonPressed();
  /// Credits the run's coins a second time (after the double-coin video).
  void DoubleCoin();
  /// Withdraws the double-coin offer.
  void InactivateDoubleCoinButton();
  /// Toggles the pause menu; also resumes after a revive.
  void PauseGame();
  /// Starts a new run.
  void ReplayGame();
  /// Leaves for the menu, keeping a new best score.
  void GoToMainMenu();

 protected:
  void Start() override;

 private:
  /// The revive's placing of the bird: before its obstacle, with the record sound.
  void PlaceRevivedBird(PlayerController& bird);
  Vec3 BirdPosition() const;
  void StoreHighScore();
  void PlaceNormalCoinObject(float x);
  float CoinDigitsOffset() const;
};

}  // namespace plumora
