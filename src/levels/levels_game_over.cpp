// The end side of a level attempt: failure, the revive, the game-over panel, pause and
// leaving.
#include "common/scene_names.h"
#include "common/scene_refs.h"
#include "levels/count_up.h"
#include "levels/levels_game_manager.h"
#include "levels/levels_player.h"
#include "platform/ads/ad_service.h"
#include "platform/core/engine.h"
#include "platform/log/log.h"
#include "platform/time/clock.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "progress/main_game_manager.h"
#include "services/video_ad_manager.h"

#include <cmath>
#include <string>

namespace plumora {

namespace {
/// Without a revive the bird falls this long before the panel freezes the scene.
constexpr float kFallBeforePanel = 1;
/// After a declined revive.
constexpr float kDeclinedFall = 0.1f;
// Compared with a running sum of physics steps, one added per frame; if the step is 0.02, the
// offer lasts 250 frames.
constexpr float kReviveSteps = 5;
/// The revived bird starts this far before the ring it failed at, at mid height.
constexpr float kReviveGap = 6;
constexpr float kScoreCountSeconds = 2;
constexpr float kCoinCountSeconds = 1;

// Keeps the pause button and the dimming layer opposite: play shows the button without the
// dimming, a stop shows the dimming without the button.
void SetPlaying(const Ref<Button>& pauseButton, const Ref<Image>& dim, bool playing) {
  SetObjectActive(pauseButton, playing);
  SetObjectActive(dim, !playing);
}


void ShowReviveOffer(const Ref<Slider>& slider, bool shown) { SetObjectActive(slider, shown); }
}  // namespace

void Levels_GameManager::GameOver() {
  Log::Info("GameOver");
  // A second failure report during the fall or the offer ends here, so the sound, the countdown
  // and the panel are not started twice.
  if (gameOver) return;
  SetPlaying(pausePlayButton, blackBackgroungd, false);
  gamePaused = true;
  PlayOwn(die_audio);
  gameOver = true;
  Time::SetTimeScale(0);
  // No offer can be made, so time is switched back on at once: LevelsPlayer pulls the failed bird
  // down just while the time scale is above 0.
  if (!AdVideoReady() || alreadyRevived) {
    Time::SetTimeScale(1);
    Invoke<&Levels_GameManager::GameOverPanel>(kFallBeforePanel);
    return;
  }
  // The id is kept so that accepting or declining the offer can stop the countdown.
  reviveRoutine = StartRoutine(ReviveLoader(kReviveSteps));
}

// Runs to its end when the player does not answer, and then opens the panel itself. Both buttons
// stop it first.
Routine Levels_GameManager::ReviveLoader(float time) {
  ShowReviveOffer(reviveSlider, true);
  if (Slider* slider = reviveSlider.Get()) slider->SetValue(0);
  reviveLoadProgress = 0;
  while (reviveLoadProgress < time) {
    // The physics step, not the frame time: time stands still while the offer runs.
    reviveLoadProgress += Time::FixedDeltaTime();
    if (Slider* slider = reviveSlider.Get()) slider->SetValue(reviveLoadProgress / time);
    // Whole steps left: at progress 1.3 the bar stands at 0.26 and the text reads 5 - 1 = 4.
    SetText(reviveCounter, std::to_string(static_cast<int>(time) - static_cast<int>(std::floor(reviveLoadProgress))));
    co_await NextFrame{};
  }
  if (Slider* slider = reviveSlider.Get()) slider->SetValue(1);
  SetText(reviveCounter, "0");
  ShowReviveOffer(reviveSlider, false);
  GameOverPanel();
}

void Levels_GameManager::ReviveButtonPressed() {
  // Otherwise the countdown would go on behind the video and open the game-over panel. The offer
  // itself stays up until RevivePLayer or GameOverPanel hides it.
  StopRoutine(reviveRoutine);
  // The video's end revives (RevivePLayer); a skip or a failure shows the panel.
  if (VideoAdManager* ads = VideoAdManager::instance.Get()) ads->ShowRewardedReviveVideo(AdCaller::Level);
}

void Levels_GameManager::SkipReviveButtonPressed() {
  // The countdown must not open the panel as well, since the delayed call below does that.
  // gameOver stays true, so the bird is pulled down in the meantime.
  StopRoutine(reviveRoutine);
  ShowReviveOffer(reviveSlider, false);
  Time::SetTimeScale(1);
  Invoke<&Levels_GameManager::GameOverPanel>(kDeclinedFall);
}

// Undoes what GameOver set, moves the bird back and ends in the pause panel, so the player chooses
// when play goes on. With alreadyRevived set, the next failure gets no offer.
void Levels_GameManager::RevivePLayer() {
  SetPlaying(pausePlayButton, blackBackgroungd, true);
  gameOver = false;
  gamePaused = false;
  alreadyRevived = true;
  Time::SetTimeScale(1);
  ShowReviveOffer(reviveSlider, false);
  if (LevelsPlayer* bird = _plLevel.Get()) {
    bird->move = true;
    const Vec3 at = bird->transform().Position();
    const GameObject* ring = reviveRespawnPosition.Get();
    // Every failure comes from a ring, which leaves itself here first; without one the bird
    // goes back along its own path, which is as safe.
    const float x = (ring != nullptr ? ring->transform().Position().x : at.x) - kReviveGap;
    // A ring at x = 20 puts the bird at x = 14; its depth is kept.
    bird->transform().SetPosition({x, 0, at.z});
  }
  // PauseGame is a toggle, so gamePaused must already be false here; were it still true, this call
  // would resume play instead of showing the panel.
  PauseGame();
}

// Reached from the countdown's end or after a fall. It hides the offer again because the path
// through the revive video leaves it showing.
void Levels_GameManager::GameOverPanel() {
  ShowReviveOffer(reviveSlider, false);
  StartRoutine(IncreasingValueAnimation(kScoreCountSeconds, 0, static_cast<float>(score), score_GameOver_Ref));
  StartRoutine(IncreasingValueAnimation(kCoinCountSeconds, 0, static_cast<float>(newCollectedCoins), newCollectedCoin_Ref));
  SetActive(gameOverPanel, true);
  gamePaused = true;
  Time::SetTimeScale(0);
  alreadyRevived = false;
  // Asked once, so the row's place and the button's visibility agree even if readiness changes.
  const bool offer = AdVideoReady();
  PlacePanelCoinRow(normalCoinObject, newCollectedCoins, offer);
  SetActive(doubleCoinVideoButton, offer);
}

Routine Levels_GameManager::IncreasingValueAnimation(float time, float initialValue, float endValue, Ref<Text> field) {
  return LevelCountUp(time, initialValue, endValue, std::move(field));
}

void Levels_GameManager::DoubleCoinButtonPressed() {
  if (!AdVideoReady()) return;
  if (VideoAdManager* ads = VideoAdManager::instance.Get()) ads->ShowRewardedDoubleCoinVideo(AdCaller::Level);
}

void Levels_GameManager::DoubleCoin() {
  InactivateDoubleCoinButton();
  if (MainGameManager* store = MainGameManager::instance.Get()) store->IncrementCurrency(newCollectedCoins);
  StartRoutine(IncreasingValueAnimation(kCoinCountSeconds, static_cast<float>(newCollectedCoins),
                                        2.0f * static_cast<float>(newCollectedCoins), newCollectedCoin_Ref));
}

void Levels_GameManager::InactivateDoubleCoinButton() {
  PlacePanelCoinRow(normalCoinObject, newCollectedCoins, false);
  SetActive(doubleCoinVideoButton, false);
}

// Acts on gamePaused alone, so a caller that wants a definite state must check the flag first, as
// OnApplicationPause does.
void Levels_GameManager::PauseGame() {
  if (gamePaused) {
    Time::SetTimeScale(1);
    gamePaused = false;
    SetActive(pause_Panel, false);
    SetPlaying(pausePlayButton, blackBackgroungd, true);
  } else {
    SetPlaying(pausePlayButton, blackBackgroungd, false);
    SetActive(pause_Panel, true);
    gamePaused = true;
    Time::SetTimeScale(0);
  }
}

// Sets the stop outright and does not toggle, so calling it while play is already stopped cannot
// resume the level.
void Levels_GameManager::PauseGameCompletedLevel() {
  SetPlaying(pausePlayButton, blackBackgroungd, false);
  gamePaused = true;
  Time::SetTimeScale(0);
}

void Levels_GameManager::GoToMainMenu() {
  gamePaused = false;
  // The panels that lead here leave the time scale at 0, so it is set back to 1 before the scene
  // is requested.
  Time::SetTimeScale(1);
  LoadScene(scenes::kMenu);
}

void Levels_GameManager::GoToLevelSelector() {
  gamePaused = false;
  Time::SetTimeScale(1);
  LoadScene(scenes::kLevelSelector);
}

void Levels_GameManager::ReplayLevel() {
  gamePaused = false;
  Time::SetTimeScale(1);
  // Loads the scene that is already active, which serves any level without knowing its name.
  LoadScene(gameObject().GetEngine().ActiveScene());
}

}  // namespace plumora
