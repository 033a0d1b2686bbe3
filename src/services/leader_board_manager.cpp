/*
 * Passes sign-in, score reports, leaderboard views and sign-out to the native game services and
 * logs how they ended. Results come back through completions. LoggedIn is set by CheckIfLoggedIn,
 * either directly or through the sign-in it starts, and ShowLeaderBoard goes on only when that
 * check returns true. Without services, an operation logs an error and sends no request.
 */
#include "services/leader_board_manager.h"

#include "common/settings_keys.h"
#include "platform/log/log.h"
#include "platform/native/native_services.h"
#include "platform/storage/stored_settings.h"
#include "services/service_errors.h"

namespace plumora {

namespace {

/// The services, or nullptr after an error line when this game has none.
NativeServices* Services() {
  NativeServices* services = NativeServices::Current();
  if (services == nullptr) Log::Error("No native game services found!");
  return services;
}

}  // namespace

void LeaderBoardManager::Start() {
  NativeServices* services = Services();
  if (services != nullptr && !services->IsLocalUserSignedIn()) SignIn(false);
}

void LeaderBoardManager::SignIn(bool setLoggedIn) {
  if (NativeServices* services = Services()) {
    // The completion holds a Ref and asks it for the manager when the result comes, so a result
    // that arrives after the manager is gone is dropped.
    services->SignIn([self = Ref<LeaderBoardManager>(this), setLoggedIn](const NativeResult& result) {
      if (LeaderBoardManager* live = self.Get()) live->SignInDone(result, setLoggedIn);
    });
  }
}

void LeaderBoardManager::SignInDone(const NativeResult& result, bool setLoggedIn) {
  if (result.success) {
    Log::Info("Sign-In Successfully");
    // Looked up without the error line of Services(): having no services here costs only the line
    // of user details.
    if (NativeServices* services = NativeServices::Current()) {
      Log::Info("Local User Details : " + services->LocalUserDescription());
    }
  } else {
    Log::Info("Sign-In Failed with error " + result.error);
  }
  // The sign-in from Start passes false and leaves the flag as it was. One started by
  // CheckIfLoggedIn stores its result, so a failure also clears an earlier true.
  if (setLoggedIn) LoggedIn = result.success;
}

bool LeaderBoardManager::CheckIfLoggedIn() {
  NativeServices* services = Services();
  if (services != nullptr && services->IsLocalUserSignedIn()) {
    LoggedIn = true;
    return true;
  }
  SignIn(true);
  // When the sign-in answers later, this is still the value from before the request. A player with
  // LoggedIn false gets false now, and a later call can succeed once the services report the user
  // signed in.
  return LoggedIn;
}

std::string LeaderBoardManager::ResolveELeaderboardID(int leaderboardID) {
  switch (leaderboardID) {
    case static_cast<int>(ELeaderboards::Highscore): return GLOBAL_LEADERBOARD_SCORE_ID;
    case static_cast<int>(ELeaderboards::Swish): return GLOBAL_LEADERBOARD_SWISH_ID;
    default: Log::Error("Wrong Leaderboard ID: no such ID exists!"); return {};
  }
}

void LeaderBoardManager::ShowLeaderBoard(int leaderboardID) {
  if (!CheckIfLoggedIn()) return;
  // The stored high score is sent before the view is requested, and to the score leaderboard
  // whichever one is about to be shown.
  UpdateScoreInCloud(StoredSettings::Get(keys::Highscore), GLOBAL_LEADERBOARD_SCORE_ID);
  const std::string id = ResolveELeaderboardID(leaderboardID);
  if (NativeServices* services = Services()) {
    services->ShowLeaderboardView(id, LeaderboardTimeScope::AllTime, [](const std::string& error) {
      Log::Info("Leaderboard view dismissed.");
      Log::Info("Error= ", ErrorOrNull(error), ".");
    });
  }
}

void LeaderBoardManager::UpdateScoreInCloud(int score, std::string _leaderboardGID) {
  NativeServices* services = Services();
  if (services == nullptr) return;
  // The completion owns copies of the ID and the score and touches no member, so it can still log
  // after this call has returned or the manager is gone.
  services->ReportScore(_leaderboardGID, score, [id = _leaderboardGID, score](const NativeResult& result) {
    if (result.success) {
      Log::Info(Log::Format("Request to report score to leaderboard with GID= {0} finished successfully.", id));
      Log::Info(Log::Format("New score= {0}.", score));
    } else {
      Log::Info(Log::Format("Request to report score to leaderboard with GID= {0} failed.", id));
      Log::Info("Error= ", ErrorOrNull(result.error), ".");
    }
  });
}

void LeaderBoardManager::Logout() {
  if (NativeServices* services = Services()) {
    services->SignOut([](const NativeResult& result) {
      if (result.success) {
        Log::Info("Local user is signed out successfully!");
      } else {
        Log::Info("Request to signout local user failed.");
        Log::Info("Error= ", ErrorOrNull(result.error), ".");
      }
    });
  }
}

}  // namespace plumora
