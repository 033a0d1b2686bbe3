#pragma once
#include <string>
#include <string_view>

#include "platform/ads/ad_service.h"
#include "platform/core/behaviour.h"
#include "platform/core/handle.h"
#include "platform/routine/routine.h"

namespace plumora {

/// Who asked for a rewarded video, so its reward goes back to that mode's managers.
enum class AdCaller { Game = 0, Level = 1 };

/// The one gateway to the ad service, alive from the first scene to the end of the game:
/// the rewarded videos the player asks for (a level revive, double coins in either mode,
/// the next level unlocked), a casual video after a random number of endless runs, and the
/// banner. Each video is shown only when the service has one ready; otherwise the request
/// is dropped and the asking screen stays as it is. Results come back later, on the main
/// loop, to the handler of the placement, which rewards the player only for a video
/// watched to its end.
class VideoAdManager : public Behaviour {
 public:
  /// The registered manager.
  static inline Ref<VideoAdManager> instance;

  /// A revive in the level for the "revive" video (asked for by the level mode only).
  void ShowRewardedReviveVideo(AdCaller c);
  /// The asking panel's coins doubled for the "doublecoins" video.
  void ShowRewardedDoubleCoinVideo(AdCaller c);
  /// The level offered for a video ("levelIdAd") unlocked for the "unlocklevel" video.
  void ShowRewardedUnlockLevelVideo();
  /// The "video" placement, with no reward.
  void ShowCasualVideoAd();
  /// Counts an ended endless run and shows the casual video when enough runs have ended:
  /// the 7th run of a fresh game, then every 5 to 9 runs, counted across restarts.
  void ShowRandomlyCasualVideoAd();
  /// Timed routine on real time: shows the "banner" once the service has one ready,
  /// asking every half second. A second call starts the wait over.
  void ShowBannerWhenReady();
  /// Stops waiting for the banner and takes it away (the screen that showed it has gone).
  void HideBanner();

  /// The results of the four video placements.
  void HandleShowReviveResult(ShowResult result);
  void HandleShowDoubleCoinResult(ShowResult result);
  void HandleUnlockLevelResult(ShowResult result);
  void HandleCasualVideoAdResult(ShowResult result);

 protected:
  void OnCreate() override;
  void Start() override;

 private:
  /// Shows `placement` with `Handler` for its result when the service has a video ready.
  template <void (VideoAdManager::*Handler)(ShowResult)>
  void ShowRequest(std::string_view placement);
  Routine BannerWhenReady();

  std::string androidGameId;
  std::string iosGameId;
  AdCaller caller = AdCaller::Game;
  int numOfGamesPlayed = 0;
  int numOfGamesPlayedNecessaryForVideoAd = 0;
  RoutineId bannerRoutine_{};
};

}  // namespace plumora
