#pragma once
#include <ctime>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/handle.h"
#include "platform/native/deferred_completions.h"
#include "platform/native/native_services.h"
#include "platform/native/native_views.h"
#include "platform/native/services_settings.h"
#include "platform/native/share_sheet.h"

namespace plumora {

class GameObject;

/// How the desktop's game services behave.
struct LocalNativeServicesDef {
  /// The services can be reached: signing in succeeds. Offline it fails, and so does every
  /// request that needs a signed-in player.
  bool online = true;
  /// The services answer at all. A service that never does leaves every completion and
  /// view unheard, as a hung plug-in would.
  bool answers = true;
  /// Frames a request takes to answer.
  int answerFrames = 2;
  /// The local player's name.
  std::string playerAlias = "Local Player";
  /// The leaderboards and achievements configured for the game.
  NativeServicesSettings settings{};
  /// The game's look for the views; a view without one cannot be shown.
  NativeViewBuilders views{};
  /// Best scores each leaderboard keeps.
  std::size_t keptScores = 10;
  /// The wall clock that dates the scores (seconds since the epoch).
  std::function<std::time_t()> clock = [] { return std::time(nullptr); };
};

/// The game services of a desktop, where there is no Game Center or Google Play Games: a local
/// player profile that signs in after a frame or two (or fails, offline), leaderboard scores
/// kept in the stored settings' database (StoredSettings::AddScore), achievement progress kept
/// for the session, overlay views built by the game's builders, and the desktop's share sheet.
///
/// Requests answer `answerFrames` frames later at the start of a frame. A view covers the
/// game until its close control, Escape or Back closes it; its closed callback follows at the
/// next frame. Only one view shows at a time: asking for another meanwhile is refused.
class LocalNativeServices final : public NativeServices {
 public:
  explicit LocalNativeServices(LocalNativeServicesDef def);

  bool IsLocalUserSignedIn() const override { return signedIn_; }
  /// Answers every sign-in asked for while one is under way with that one's outcome.
  void SignIn(NativeCompletion completion) override;
  void SignOut(NativeCompletion completion) override;
  /// The alias and where the profile lives, or that nobody is signed in.
  std::string LocalUserDescription() const override;

  /// Keeps the score on its board, dated today; refused while signed out and for a board
  /// that is not configured.
  void ReportScore(std::string_view leaderboardId, std::int64_t score, NativeCompletion completion) override;
  void ShowLeaderboardView(std::string_view leaderboardId, LeaderboardTimeScope scope,
                           NativeViewClosed closed) override;

  const std::vector<AchievementSetting>& AchievementSettings() const override { return def_.settings.achievements; }
  /// Keeps the best percentage reported (held within 0..100) for the session; refused while
  /// signed out, for an achievement that is not configured and for a percentage that is not
  /// a number.
  void ReportAchievementProgress(std::string_view achievementId, float percentage,
                                 NativeCompletion completion) override;
  void ShowAchievementsView(NativeViewClosed closed) override;

  /// The desktop's share sheet (see ShareSheet).
  void ShowShareSheet(ShareContent content, std::function<void(ShareResult)> completion) override;

  /// Also true through the rest of the frame in which a view closed, so the key that closed
  /// it does nothing more.
  bool IsShowingView() const override { return view_.has_value() || viewClosedThisFrame_; }

  /// Answers what is due; Escape or Back closes the open view.
  void BeginFrame() override;
  /// A view whose root went away closes; the share sheet closes once its picture is drawn.
  void EndFrame() override;

 private:
  struct OpenView {
    Ref<GameObject> root;
    NativeViewClosed closed;
  };

  /// Calls `completion` with `result` once the services answer.
  void Answer(NativeCompletion completion, NativeResult result);
  /// The sign-in under way ends, for every completion waiting on it.
  void FinishSignIn();
  /// Tells `closed` at the next frame that its view closed, or could not be shown (`error`).
  void TellClosed(NativeViewClosed closed, std::string error);
  /// Why a view cannot be shown now, if it cannot.
  std::optional<std::string> CannotShow(bool hasBuilder) const;
  /// Puts `root` up as the open view.
  void Open(GameObject* root, NativeViewClosed closed);
  void CloseView();
  /// What closes the open view, for its close control; harmless after these services went.
  std::function<void()> Closer();
  std::string Today(int daysBack = 0) const;

  LocalNativeServicesDef def_;
  DeferredCompletions answers_;
  bool signedIn_ = false;
  /// Completions of the sign-in under way.
  std::vector<NativeCompletion> signingIn_;
  bool signInUnderWay_ = false;
  /// Every configured achievement's best percentage, made at the start so a report finds
  /// its entry without making one.
  std::map<std::string, float, std::less<>> progress_;
  std::optional<OpenView> view_;
  bool viewClosedThisFrame_ = false;
  /// What the closers handed to views reach these services through; they outlive it.
  std::shared_ptr<LocalNativeServices*> self_;
  ShareSheet share_;
};

}  // namespace plumora
