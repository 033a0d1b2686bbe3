// The end side of the run: death, the one revive, the game-over panel, pause and leaving.
#include <algorithm>
#include <cmath>
#include <string>

#include "common/scene_names.h"
#include "platform/ads/ad_service.h"
#include "common/settings_keys.h"
#include "platform/core/engine.h"
#include "platform/log/log.h"
#include "platform/storage/stored_settings.h"
#include "platform/time/clock.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "progress/main_game_manager.h"
#include "run/game_manager.h"

#include "common/canvas_reference.h"
#include "common/saturating.h"
#include "common/scene_refs.h"
#include "run/player_controller.h"
#include "run/spawn_manager.h"
#include "services/achievements_manager.h"
#include "services/leader_board_manager.h"
#include "services/video_ad_manager.h"
#include "sounds/music.h"

namespace plumora {

namespace {
/// Seconds the revive is offered, and after which the skip button shows.
constexpr float kReviveOfferSeconds = 5;
// Shorter than the offer, so the skip button appears while the countdown still has about two
// seconds left.
constexpr float kSkipButtonSeconds = 3;
/// After a second death the bird falls this long before the panel freezes the scene.
constexpr float kSecondDeathFall = 1;
/// After a declined revive.
constexpr float kDeclinedFall = 0.1f;
/// A revive puts the bird this far before the obstacle it was flying towards (further for
/// the slide ring, whose tube is long), or this far back along its own path in ship mode.
constexpr float kReviveGap = 6;
constexpr float kSlideRingExtraGap = 2;
constexpr float kShipReviveGap = 4;
// The slide ring's fixed pool index, compared with diedBecauseOfObstacle when the bird is placed
// again.
constexpr int kDiedInSlideRing = 5;
/// The panel's coin count stands this far left of the centre beside the double-coin offer
/// (points of the phone screen).
constexpr float kCoinsBesideOffer = -140;
/// Count-up times of the game-over panel, in real seconds.
constexpr float kScoreCountSeconds = 2;
constexpr float kCoinCountSeconds = 1;

// Keeps the pause button and the dimming image opposite, one shown while the other is hidden. It
// touches neither gamePaused nor the time scale, so callers set those themselves.
void SetPlaying(const Ref<Button>& pauseButton, const Ref<Image>& dim, bool playing) {
  SetObjectActive(pauseButton, playing);
  SetObjectActive(dim, !playing);
}
}  // namespace

void GameManager::GameOver() {
  // A further hit while the bird is already dead changes nothing, so one death starts one offer or
  // one delayed panel. RevivePLayer clears the flag, which lets the next death count.
  if (gameOver) return;
  Log::Info("GameOver");
  SetPlaying(pausePlayButton, blackBackgroungd, false);
  gamePaused = true;
  Music* music = Music::instance.Get();
  if (music != nullptr) music->PlayExplosion(BirdPosition());
  gameOver = true;
  Time::SetTimeScale(0);
  if (music != nullptr) music->StopShipSfx(0);
  if (alreadyRevived) {
    // Time has to run here: PlayerController::Update pulls the dead bird down only while gameOver
    // is set and the time scale is above 0. GameOverPanel then freezes the scene again.
    Time::SetTimeScale(1);
    Invoke<&GameManager::GameOverPanel>(kSecondDeathFall);
    return;
  }
  // The handle is kept so that accepting or skipping the offer can stop the countdown before it
  // opens the game-over panel by itself.
  reviveRoutine = StartRoutine(ReviveLoader(kReviveOfferSeconds));
  StartRoutine(ShowSkipReviveButton(kSkipButtonSeconds));
}

// Fills the slider from 0 to 1 over `time` seconds. It counts unscaled time because GameOver has
// set the time scale to 0. If neither button stops it, it closes the offer and goes straight to
// GameOverPanel.
Routine GameManager::ReviveLoader(float time) {
  SetActive(revivePanel, true);
  if (Slider* slider = reviveSlider.Get()) slider->SetValue(0);
  reviveLoadProgress = 0;
  while (reviveLoadProgress < time) {
    reviveLoadProgress += Time::UnscaledDeltaTime();
    if (Slider* slider = reviveSlider.Get()) slider->SetValue(reviveLoadProgress / time);
    // Counts down in whole seconds: with a time of 5, the text is 5 at 0.4 s and 2 at 3.2 s.
    const int secondsLeft = static_cast<int>(time) - static_cast<int>(std::floor(reviveLoadProgress));
    SetText(reviveCounter, std::to_string(secondsLeft));
    co_await NextFrame{};
  }
  if (Slider* slider = reviveSlider.Get()) slider->SetValue(1);
  SetText(reviveCounter, "0");
  SetActive(revivePanel, false);
  GameOverPanel();
}

Routine GameManager::ShowSkipReviveButton(float time) {
  // Counts unscaled time like ReviveLoader, since scaled time stands still during the offer.
  for (float count = Time::UnscaledDeltaTime(); count < time; count += Time::UnscaledDeltaTime()) {
    co_await NextFrame{};
  }
  SetActive(reviveSkip, true);
}

void GameManager::SkipReviveButtonPressed() {
  // Stopped first, or the countdown could run out during the short fall and open the panel a
  // second time.
  StopRoutine(reviveRoutine);
  SetActive(revivePanel, false);
  // Lets the bird drop for kDeclinedFall. gameOver and gamePaused stay set, so taps still do
  // nothing.
  Time::SetTimeScale(1);
  Invoke<&GameManager::GameOverPanel>(kDeclinedFall);
}

void GameManager::ReviveButtonPressed() {
  StopRoutine(reviveRoutine);
  RevivePLayer();
  AchievementsManager::ReportGroup(EAchievements::Revive1, 1, false);
}

// Undoes the death, places the bird, then halts the run again behind the continue panel with
// gamePaused set. A later PauseGame call therefore takes its resume branch, which hides that panel
// and starts time.
void GameManager::RevivePLayer() {
  SetPlaying(pausePlayButton, blackBackgroungd, true);
  gameOver = false;
  gamePaused = false;
  // Makes the next GameOver skip the offer and go to the panel after the fall.
  alreadyRevived = true;
  Time::SetTimeScale(1);
  SetActive(revivePanel, false);
  // Without a bird there is nobody to place, but the revive still ends frozen behind the
  // continue panel, so the run is never left playing with its panels half shown.
  if (PlayerController* bird = _pl.Get()) PlaceRevivedBird(*bird);
  SetPlaying(pausePlayButton, blackBackgroungd, false);
  SetActive(continue_panel_revived, true);
  gamePaused = true;
  Time::SetTimeScale(0);
}

void GameManager::PlaceRevivedBird(PlayerController& bird) {
  // A ring's edge may have stopped the bird; without this it would hang in place until the next
  // flap.
  bird.move = true;
  const Vec3 at = bird.transform().Position();
  float x = at.x - kReviveGap;
  if (bird.IsInShipMode()) {
    x = at.x - kShipReviveGap;
  } else if (SpawnManager* spawner = SpawnManager::instance.Get(); spawner != nullptr && spawner->lastDequeuedObject) {
    // With the obstacle at x = 50 the bird is put at 44, or at 42 after a death in a slide ring.
    x = spawner->lastDequeuedObject->transform().Position().x - kReviveGap;
  } else {
    // Without an obstacle ahead the bird goes back along its own path, which is as safe.
    Log::Warning("No obstacle to revive before!");
  }
  // Applied after the choice above, so the extra gap counts whichever starting point was used.
  if (diedBecauseOfObstacle == kDiedInSlideRing) x -= kSlideRingExtraGap;
  // Height 0 is the middle of the visible band, and the depth is kept.
  bird.transform().SetPosition({x, 0, at.z});

  if (Music* music = Music::instance.Get()) {
    music->PlayRecordSound(bird.transform().Position());
    if (bird.IsInShipMode()) music->PlayShipFly();
  }
}

bool GameManager::IsAlreadyRevived() const { return alreadyRevived; }

// Reached directly when the countdown runs out, or through Invoke after a declined offer or a
// second death.
void GameManager::GameOverPanel() {
  if (VideoAdManager* ads = VideoAdManager::instance.Get()) ads->ShowRandomlyCasualVideoAd();
  SetActive(revivePanel, false);
  StartRoutine(IncreasingValueAnimation(kScoreCountSeconds, 0, static_cast<float>(score), score_GameOver_Ref));
  StartRoutine(IncreasingValueAnimation(kCoinCountSeconds, 0, static_cast<float>(newCollectedCoins), newCollectedCoin_Ref));
  // Read before StoreHighScore overwrites it. With 40 stored and a score of 55, the record is
  // stored and the panel counts up to 55; with a score of 30 it counts up to 40.
  int best = StoredSettings::Get(keys::Highscore);
  if (NewHighScore(score)) {
    StoreHighScore();
    best = score;
  }
  StartRoutine(IncreasingValueAnimation(kScoreCountSeconds, 0, static_cast<float>(best), highScore_GameOver_Ref));
  SetActive(gameOverPanel, true);
  gamePaused = true;
  // The count-ups started above use unscaled time, so they go on while the scene is frozen.
  Time::SetTimeScale(0);
  const bool offer = AdVideoReady();
  // The coin count makes room for the button when a video is ready; otherwise its shift depends on
  // how many digits it has.
  PlaceNormalCoinObject(offer ? kCoinsBesideOffer * kCanvasUnitsPerPoint : CoinDigitsOffset());
  SetActive(doubleCoinVideoButton, offer);
}

// Strictly greater, so equalling the record is not a new one. Once a score has been stored, asking
// again with the same score gives false.
bool GameManager::NewHighScore(int compareScore) const {
  return StoredSettings::Get(keys::Highscore) < compareScore;
}

void GameManager::StoreHighScore() {
  StoredSettings::Set(keys::Highscore, score);
  StoredSettings::Save();
  // Without a MainGameManager only this flag is skipped; the record is already saved and is still
  // sent to the leaderboard.
  if (MainGameManager* store = MainGameManager::instance.Get()) store->SetNewHighScoreHome(true);
  LeaderBoardManager::Instance()->UpdateScoreInCloud(score, LeaderBoardManager::GLOBAL_LEADERBOARD_SCORE_ID);
}

// Counts linearly between the two values in unscaled time. From 0 to 80 over 2 s, the text is 20
// after 0.5 s. The end value is written as given, not interpolated, and a time of 0 shows it at
// once without reaching the division.
Routine GameManager::IncreasingValueAnimation(float time, float initialValue, float endValue, Ref<Text> field) {
  for (float progress = 0;;) {
    if (progress >= time) {
      SetText(field, std::to_string(WholeOf(endValue)));
      co_return;
    }
    progress += Time::UnscaledDeltaTime();
    // A long frame can carry progress past `time`; the clamp keeps the number from overshooting
    // the end value.
    const float t = std::clamp(progress / time, 0.0f, 1.0f);
    SetText(field, std::to_string(WholeOf(initialValue + t * (endValue - initialValue))));
    co_await NextFrame{};
  }
}

void GameManager::DoubleCoinButtonPressed() {
  if (Music* music = Music::instance.Get()) music->PlayUISound();
  // Only asks for the video; the coins are added in DoubleCoin, not here.
  if (VideoAdManager* ads = VideoAdManager::instance.Get()) ads->ShowRewardedDoubleCoinVideo(AdCaller::Game);
}

void GameManager::DoubleCoin() {
  // The offer goes first, so it cannot be pressed again for the same coins.
  InactivateDoubleCoinButton();
  // Adds the run's coins once more: with 30 collected, 30 are added and the panel counts from 30
  // to 60. newCollectedCoins itself stays 30.
  if (MainGameManager* store = MainGameManager::instance.Get()) store->IncrementCurrency(newCollectedCoins);
  StartRoutine(IncreasingValueAnimation(kCoinCountSeconds, static_cast<float>(newCollectedCoins),
                                        static_cast<float>(2 * newCollectedCoins), newCollectedCoin_Ref));
  UpdateCurrencyInGameDisplay(StoredSettings::Get(keys::currency));
  if (Music* music = Music::instance.Get()) music->PlayRecordSound(BirdPosition());
}

void GameManager::InactivateDoubleCoinButton() {
  PlaceNormalCoinObject(CoinDigitsOffset());
  SetActive(doubleCoinVideoButton, false);
}

// For 250 coins, three digits give -30 - 10 = -40 points, then converted to canvas units.
float GameManager::CoinDigitsOffset() const {
  // 10 points further left per digit of the coins, and 10 more.
  return (-10.0f * static_cast<float>(DecimalDigits(newCollectedCoins)) - 10) * kCanvasUnitsPerPoint;
}

void GameManager::PlaceNormalCoinObject(float x) {
  GameObject* coins = normalCoinObject.Get();
  if (coins == nullptr) return;
  if (auto* rect = coins->GetComponent<RectTransform>()) rect->anchoredPosition.x = x;
}

void GameManager::PauseGame() {
  if (Music* music = Music::instance.Get()) music->PlayUISound();
  // gamePaused decides the direction, so one method both pauses and resumes, and also leaves the
  // continue panel after a revive. A caller that only wants to pause must check the flag first, as
  // PauseWhenAway does.
  if (gamePaused) {
    Time::SetTimeScale(1);
    gamePaused = false;
    SetActive(pause_Panel, false);
    SetPlaying(pausePlayButton, blackBackgroungd, true);
    SetActive(continue_panel_revived, false);
  } else {
    SetPlaying(pausePlayButton, blackBackgroungd, false);
    SetActive(pause_Panel, true);
    gamePaused = true;
    Time::SetTimeScale(0);
  }
}

void GameManager::ReplayGame() {
  if (Music* music = Music::instance.Get()) music->PlayUISound();
  gamePaused = false;
  // The pause menu and the game-over panel leave the time scale at 0, so it is restored before the
  // scene loads.
  Time::SetTimeScale(1);
  if (PlayerController* bird = _pl.Get()) bird->DisableSlowMotionPowerUp();
  LoadScene(scenes::kGame);
}

void GameManager::GoToMainMenu() {
  if (Music* music = Music::instance.Get()) music->PlayUISound();
  // Leaving from the pause menu does not pass through GameOverPanel, so a record is stored here.
  // After the panel the check is already false for the same score.
  if (NewHighScore(score)) StoreHighScore();
  gamePaused = false;
  Time::SetTimeScale(1);
  LoadScene(scenes::kMenu);
}

}  // namespace plumora
