#pragma once
#include "platform/core/behaviour.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"
#include "platform/routine/routine.h"

namespace plumora {

class AudioClip;
class Button;
class GameObject;
class Image;
class LevelsPlayer;
class Slider;
class Text;

/// The state of one attempt at a level: score and combo multiplier against the level's
/// target, the coins picked up, pause and resume, the end of the attempt with its one
/// revive (offered only when a rewarded video is ready), the game-over panel and leaving
/// for the menu, the selector or a fresh attempt. The level-mode counterpart of the run's
/// GameManager: its own sounds at full volume, no vibration, speed-up or high score, and
/// count-ups that advance by the physics step per frame, since time stands still then.
///
/// Lives on the object tagged "Managers" of a level scene, as long as that scene.
class Levels_GameManager : public Behaviour {
 public:
  /// The manager of the loaded level scene, registered at its first frame.
  static inline Ref<Levels_GameManager> instance;

  Ref<LevelsPlayer> _plLevel;
  /// The level score.
  int score = 0;
  /// The combo multiplier: what the next scored ring adds.
  int points = 1;
  /// The attempt has failed and is not revived (yet).
  bool gameOver = false;
  /// Play is stopped: pause panel, game over, completed level.
  bool gamePaused = false;
  /// Coins picked up in this attempt.
  int newCollectedCoins = 0;
  /// The next combo is the first of a chain: its flame is drawn black.
  bool initialSmokeWhenComboPoint = true;
  /// The ring at which the bird last failed (its scene object, whose transform the revive
  /// places the bird before).
  Ref<GameObject> reviveRespawnPosition;

  // ---- scene-set HUD, panels and clips ------------------------------------------------------
  Ref<Text> scoreText_UI;
  /// The combo flame (an object with an image).
  Ref<GameObject> fireCombo;
  Ref<Text> score_GameOver_Ref;
  Ref<Text> newCollectedCoin_Ref;
  /// The total coin count during play.
  Ref<Text> currencyInGameText;
  /// Dimming layer behind panels.
  Ref<Image> blackBackgroungd;
  Ref<Button> pausePlayButton;
  Ref<GameObject> gameOverPanel;
  const AudioClip* die_audio = nullptr;
  const AudioClip* combo_audio = nullptr;
  const AudioClip* point_audio = nullptr;
  Ref<GameObject> pause_Panel;
  /// The combo lettering, shown for 2.5 s on a combo.
  Ref<Image> onFireTextImage;
  /// The multiplier badge: an animator and a child text.
  Ref<GameObject> circleMultiplierUI;
  /// The swatch of the bird's colour.
  Ref<Image> colorInfo;
  /// Digits of the score the badge is placed for.
  int numberOfScoreDigits = 1;
  /// Seconds left to accept the revive.
  Ref<Text> reviveCounter;
  /// The revive countdown bar; its object is the revive offer with its buttons.
  Ref<Slider> reviveSlider;
  float reviveLoadProgress = 0;
  RoutineId reviveRoutine{};
  /// The one revive of this attempt has been used.
  bool alreadyRevived = false;
  /// The coin count on the game-over panel, moved aside for the double-coin offer.
  Ref<GameObject> normalCoinObject;
  Ref<GameObject> doubleCoinVideoButton;

  // ---- the attempt -----------------------------------------------------------------------
  /// Ends the attempt: stops time and offers the revive when a video is ready, else lets the
  /// bird fall for a second before the game-over panel. Logs "GameOver" on every call.
  void GameOver();
  /// Timed routine: the revive countdown of `time` steps of the physics step length, then
  /// the game-over panel.
  Routine ReviveLoader(float time);
  /// Stops the countdown and asks for the revive video, whose end revives the bird and whose
  /// skip or failure shows the game-over panel.
  void ReviveButtonPressed();
  /// Declines the revive: the bird falls for 0.1 s, then the game-over panel.
  void SkipReviveButtonPressed();
  /// Revives the bird 6 units before the failed ring at height 0, behind the pause panel.
  void RevivePLayer();
  /// The game-over panel with its counting numbers.
  void GameOverPanel();
  /// A ring passed without touching it: the multiplier grows, with flame, badge, shake,
  /// the bird's effects and the combo sound. Nothing once the attempt has failed.
  void ComboPoint();
  /// Adds the multiplier to the score. Nothing once the attempt has failed.
  void UpdateScore();
  /// Multiplier back to 1, badge, flame and the bird's effects off.
  void ResetCombo();
  /// One coin: stored at once, counted for the attempt, shown. No sound.
  void GotCoin();
  /// Shows `val` coins as plain digits, shifted left 20 units per digit from x = 30.
  void UpdateCurrencyInGameDisplay(int val);
  void ChangeColorInfoMaterial(int colorState);
  /// Toggles the pause panel.
  void PauseGame();
  /// The finish line's stop: dimmed, no pause button, time stopped, no panel.
  void PauseGameCompletedLevel();
  void GoToMainMenu();
  void GoToLevelSelector();
  /// Plays the level again from its start.
  void ReplayLevel();
  /// Asks for the double-coin video when one is ready; otherwise nothing.
  void DoubleCoinButtonPressed();
  /// The double-coin reward: the attempt's coins once more, counted up on the panel.
  void DoubleCoin();
  void InactivateDoubleCoinButton();
  /// Timed routine: counts `field` from `initialValue` to `endValue` over `time`, advancing
  /// by the physics step per frame.
  Routine IncreasingValueAnimation(float time, float initialValue, float endValue, Ref<Text> field);
  void ActivateTextObject(GameObject* go);
  Routine DeactivateObjectAfter(Ref<GameObject> go, float time);
  void ActivateCircleMultiplierAndUpdate();
  void DeactivareCircleMultiplier();
  /// Moves the badge `mult` x 10 points right.
  void MoveCircleMultiplierToRight(int mult);

  bool isGameOver() const { return gameOver; }
  bool isGamePaused() const { return gamePaused; }
  int GetScore() const { return score; }
  void SetScore(int val) { score = val; }
  void AddToScore(int val);
  int GetNewCollectedCoins() const { return newCollectedCoins; }
  void IncrementNewCollectedCoins();
  void SetRevivePoistionTransform(GameObject* ring);

 protected:
  void Start() override;
  void OnApplicationPause(bool paused) override;

 private:
  /// The manager's own clips, at its position at full volume, unless sounds are muted.
  void PlayOwn(const AudioClip* clip) const;
};

/// Places a panel's coin row: 140 points left of the centre beside the double-coin offer
/// (`offer`), else 10 points per digit of `coins` and 10 more left of it.
void PlacePanelCoinRow(const Ref<GameObject>& row, int coins, bool offer);

}  // namespace plumora
