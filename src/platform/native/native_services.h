#pragma once
// The phone's own game services and share sheet as the game reaches them: the local
// player's sign-in, leaderboards, achievements, their views, and sharing. Google Play Games
// and Game Center fit behind this interface one for one (src/platform/native/README.md says
// how); on a desktop a local stand-in takes their place (local_native_services.h).
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/module.h"

namespace plumora {

/// How a request to the services ended: success, or not with the service's error text
/// (empty when it gave none).
struct NativeResult {
  bool success = false;
  std::string error{};
};

/// Hears how a request ended.
using NativeCompletion = std::function<void(const NativeResult& result)>;
/// Hears that a view closed, with the service's error text (empty when there was none).
using NativeViewClosed = std::function<void(const std::string& error)>;

/// Which of a leaderboard's scores its view shows.
enum class LeaderboardTimeScope { Today, Week, AllTime };

/// One achievement as the services are configured with it.
struct AchievementSetting {
  /// The achievement's global ID with the services.
  std::string globalId{};
  /// Steps to completion, at least 1.
  int numberOfSteps = 1;

  bool operator==(const AchievementSetting&) const = default;
};

/// How a share sheet closed.
enum class ShareResult { Completed, Cancelled, Failed };
/// The result's name ("Completed", "Cancelled", "Failed").
const char* ShareResultName(ShareResult result);

/// A share sheet: created with its text, then given a picture of the screen and the place a
/// tablet's popover points from.
struct ShareContent {
  std::string text{};
  /// Attach a picture of the screen as the next frame draws it.
  bool screenshot = false;
  /// Where a tablet's sheet points from, in screen pixels (the last touch).
  Vec2 popoverPosition{};
};

/// The native game services. Requests never wait: each completion and each view's closed
/// callback is called once, on the main thread, at a frame later than the request's (never
/// inside the call that made it). A service that never answers leaves its completions
/// unheard and the game playing. One services module at a time, found through `Current`.
class NativeServices : public EngineModule {
 public:
  NativeServices();
  ~NativeServices() override;
  NativeServices(const NativeServices&) = delete;
  NativeServices& operator=(const NativeServices&) = delete;

  /// The engine's services, or nullptr when it has none.
  static NativeServices* Current();
  /// True while a view of the services covers the game: the screens leave the keys alone,
  /// as a phone's view takes them all. False while there are no services.
  static bool ViewShowing();

  // ---- the local player --------------------------------------------------------------------
  /// True while the local player is signed in.
  virtual bool IsLocalUserSignedIn() const = 0;
  /// Starts signing the local player in.
  virtual void SignIn(NativeCompletion completion) = 0;
  /// Signs the local player out.
  virtual void SignOut(NativeCompletion completion) = 0;
  /// A printable description of the local player.
  virtual std::string LocalUserDescription() const = 0;

  // ---- leaderboards ------------------------------------------------------------------------
  /// Sends `score` to the leaderboard `leaderboardId`.
  virtual void ReportScore(std::string_view leaderboardId, std::int64_t score, NativeCompletion completion) = 0;
  /// Shows the leaderboard `leaderboardId` for `scope`; `closed` hears when the view goes.
  virtual void ShowLeaderboardView(std::string_view leaderboardId, LeaderboardTimeScope scope,
                                   NativeViewClosed closed) = 0;

  // ---- achievements ------------------------------------------------------------------------
  /// The configured achievements, in the configured order.
  virtual const std::vector<AchievementSetting>& AchievementSettings() const = 0;
  /// Sends the progress of achievement `achievementId`, a percentage from 0 to 100. A
  /// service never lowers an achievement's progress.
  virtual void ReportAchievementProgress(std::string_view achievementId, float percentage,
                                         NativeCompletion completion) = 0;
  /// Shows every achievement with its progress; `closed` hears when the view goes.
  virtual void ShowAchievementsView(NativeViewClosed closed) = 0;

  // ---- sharing -----------------------------------------------------------------------------
  /// Shows the share sheet `content`; `completion` hears how it closed.
  virtual void ShowShareSheet(ShareContent content, std::function<void(ShareResult)> completion) = 0;

  /// True while one of the services' views is shown.
  virtual bool IsShowingView() const = 0;
};

}  // namespace plumora
