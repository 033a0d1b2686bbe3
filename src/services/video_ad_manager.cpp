/*
 * Puts the game's requests for videos and the banner to the ad service and turns each video's
 * result into its effect in the game. A video request passes through one shared function that ties
 * the placement to its handler; the handler runs later, when the service calls back, and looks up
 * the managers to act on at that moment. The banner goes another way, through a routine that polls
 * until it is ready. The count of runs between casual videos is held both in members and in the
 * stored settings, and the two are changed together.
 */
#include "services/video_ad_manager.h"

#include "common/persistent_managers.h"
#include "common/scene_names.h"
#include "common/settings_keys.h"
#include "levels/levels_finish_line.h"
#include "levels/levels_game_manager.h"
#include "platform/core/engine.h"
#include "platform/log/log.h"
#include "platform/random/random.h"
#include "platform/storage/data_directory.h"
#include "platform/storage/stored_settings.h"
#include "progress/main_game_manager.h"
#include "run/game_manager.h"
#include "services/ads_config.h"

namespace plumora {

namespace {
/// The runs between two casual videos are drawn from [5, 10).
constexpr int kFewestRunsForAd = 5;
constexpr int kRunsForAdBound = 10;
/// How often the banner routine asks whether the banner has loaded, in real seconds.
constexpr float kBannerPollSeconds = 0.5f;

// A finished video matches neither test and logs nothing here.
void LogSkippedOrFailed(ShowResult result) {
  if (result == ShowResult::Skipped) Log::Warning("Video was skipped - Do NOT reward the player");
  if (result == ShowResult::Failed) Log::Error("Video failed to show");
}

void LogReward() { Log::Info("Video completed - Offer a reward to the player"); }

/// The double-coin video's outcome on the panel that offered it.
template <typename Panel>
void DoubleCoinOutcome(Panel& panel, bool finished) {
  if (finished) {
    panel.DoubleCoin();
  } else {
    panel.InactivateDoubleCoinButton();
  }
}

/// The level's finish line once the bird has crossed it: the double-coin offer is then the
/// completion panel's, else the level's game-over panel's.
Levels_FinishLine* CompletedFinishLine() {
  Levels_FinishLine* finish = Levels_FinishLine::instance.Get();
  return finish != nullptr && finish->levelCompleted ? finish : nullptr;
}
}  // namespace

// The IDs have to be in place before `Start`, which hands one to the service. A load error is only
// logged: the configuration that came with it is used all the same.
void VideoAdManager::OnCreate() {
  RegisterPersistentInstance(instance, *this);
  AdsConfigLoad ids{DefaultAdsConfig(), std::nullopt};
  if (DataDirectory::IsSet()) ids = LoadAdsConfig(DataDirectory::Path());
  if (ids.error) Log::Error(*ids.error);
  androidGameId = std::move(ids.config.androidGameId);
  iosGameId = std::move(ids.config.iosGameId);
}

void VideoAdManager::Start() {
  // Builds for both stores start the service with the Android ID, as the game always has;
  // an iOS build passes iosGameId here.
  if (AdService* ads = AdService::Current(); ads != nullptr && ads->IsSupported()) ads->Initialize(androidGameId);
  numOfGamesPlayed = StoredSettings::Get(keys::gamesPlayed);
  numOfGamesPlayedNecessaryForVideoAd = StoredSettings::Get(keys::gamesNeededForAd);
  Log::Info("ADS RUNNING!");
}

// The handler is a template argument, so each placement is bound to its handler at compile time
// and the callback has to capture nothing but the manager.
template <void (VideoAdManager::*Handler)(ShowResult)>
void VideoAdManager::ShowRequest(std::string_view placement) {
  // The callback holds a `Ref` and looks the manager up again when the result arrives, so a result
  // that outlives the manager is dropped.
  ShowOptions options{.resultCallback = [self = Ref<VideoAdManager>(this)](ShowResult result) {
    if (VideoAdManager* manager = self.Get()) (manager->*Handler)(result);
  }};
  AdService* ads = AdService::Current();
  // Returning here discards the callback with the options: no handler runs, so neither a reward
  // nor a refusal reaches the asking panel.
  if (ads == nullptr || !ads->IsReady()) return;
  ads->Show(placement, std::move(options));
}

void VideoAdManager::ShowRewardedReviveVideo(AdCaller c) {
  caller = c;
  ShowRequest<&VideoAdManager::HandleShowReviveResult>("revive");
}

void VideoAdManager::ShowRewardedDoubleCoinVideo(AdCaller c) {
  // The callback brings only the result, so the asking mode is kept here until
  // `HandleShowDoubleCoinResult` picks the panel by it.
  caller = c;
  ShowRequest<&VideoAdManager::HandleShowDoubleCoinResult>("doublecoins");
}

void VideoAdManager::ShowRewardedUnlockLevelVideo() { ShowRequest<&VideoAdManager::HandleUnlockLevelResult>("unlocklevel"); }

void VideoAdManager::ShowCasualVideoAd() { ShowRequest<&VideoAdManager::HandleCasualVideoAdResult>("video"); }

void VideoAdManager::ShowRandomlyCasualVideoAd() {
  ++numOfGamesPlayed;
  // Stored before the comparison, so a run counts even when no video is due and the game is closed
  // afterwards.
  StoredSettings::Set(keys::gamesPlayed, numOfGamesPlayed);
  // With 7 runs needed and a count starting at 0, the first six calls return here and the seventh
  // goes on.
  if (numOfGamesPlayed != numOfGamesPlayedNecessaryForVideoAd) return;
  const int next = Random::Range(kFewestRunsForAd, kRunsForAdBound);
  // The settings serve the next `Start`, the members the next call. Both are reset before the
  // video is requested, so a request that is dropped still begins a new count.
  StoredSettings::Set(keys::gamesPlayed, 0);
  StoredSettings::Set(keys::gamesNeededForAd, next);
  numOfGamesPlayed = 0;
  numOfGamesPlayedNecessaryForVideoAd = next;
  ShowCasualVideoAd();
}

void VideoAdManager::ShowBannerWhenReady() {
  // Ending the earlier wait first keeps a single routine polling, the one whose ID `HideBanner`
  // can stop.
  StopRoutine(bannerRoutine_);
  bannerRoutine_ = StartRoutine(BannerWhenReady());
}

Routine VideoAdManager::BannerWhenReady() {
  for (;;) {
    // The service is fetched again on each pass, so one that appears only later is still found.
    // The check comes before the wait, so a banner that is already loaded shows without delay.
    AdService* ads = AdService::Current();
    if (ads != nullptr && ads->IsReady("banner")) {
      ads->ShowBanner("banner");
      co_return;
    }
    co_await WaitRealSeconds{kBannerPollSeconds};
  }
}

void VideoAdManager::HideBanner() {
  // The wait is stopped before the banner is hidden; a routine still polling could otherwise show
  // it again afterwards.
  StopRoutine(bannerRoutine_);
  if (AdService* ads = AdService::Current()) ads->HideBanner();
}

void VideoAdManager::HandleShowReviveResult(ShowResult result) {
  Levels_GameManager* level = Levels_GameManager::instance.Get();
  if (result == ShowResult::Finished) {
    LogReward();
    if (level != nullptr) level->RevivePLayer();
    return;
  }
  LogSkippedOrFailed(result);
  // A skipped and a failed video end alike: the revive offer is over and the level goes to its
  // game-over panel.
  if (level != nullptr) level->GameOverPanel();
}

void VideoAdManager::HandleShowDoubleCoinResult(ShowResult result) {
  const bool finished = result == ShowResult::Finished;
  if (finished) {
    LogReward();
  } else {
    LogSkippedOrFailed(result);
  }
  // In the endless mode the choice ends here even when no `GameManager` exists; it does not fall
  // through to the level's panels. For a level, a completed finish line comes before the level
  // manager, so only one panel gets the outcome.
  if (caller == AdCaller::Game) {
    if (GameManager* run = GameManager::instance.Get()) DoubleCoinOutcome(*run, finished);
  } else if (Levels_FinishLine* finish = CompletedFinishLine()) {
    DoubleCoinOutcome(*finish, finished);
  } else if (Levels_GameManager* level = Levels_GameManager::instance.Get()) {
    DoubleCoinOutcome(*level, finished);
  }
}

void VideoAdManager::HandleUnlockLevelResult(ShowResult result) {
  if (result != ShowResult::Finished) {
    LogSkippedOrFailed(result);
    return;
  }
  LogReward();
  // The stored number is the level to unlock now, and the one after it becomes the next offer:
  // with 4 stored, level 4 is unlocked and 5 is stored. A video that was not finished has returned
  // above and leaves the offer unchanged.
  const int id = StoredSettings::Get(keys::levelIdAd);
  if (MainGameManager* store = MainGameManager::instance.Get()) store->UnlockLevel(id);
  StoredSettings::Set(keys::levelIdAd, id + 1);
  LoadScene(scenes::kLevelSelector);
}

void VideoAdManager::HandleCasualVideoAdResult(ShowResult result) {
  if (result == ShowResult::Finished) {
    Log::Info("Video completed");
    return;
  }
  LogSkippedOrFailed(result);
}

}  // namespace plumora
