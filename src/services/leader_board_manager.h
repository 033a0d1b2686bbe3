#pragma once
#include <string>

#include "platform/core/singleton.h"

namespace plumora {

struct NativeResult;

/// The leaderboards by their index.
enum class ELeaderboards : int { Highscore = 0, Swish = 1 };

/// Connects the game to the game services' leaderboards: signs the local player in when the
/// game starts, answers whether the player is signed in (starting a sign-in when not), reports
/// scores by leaderboard ID, opens the leaderboard view and signs the player out. Every
/// outcome is only logged: scores are not queued or retried, the next new best or the next
/// opening of the view sends the stored best again.
class LeaderBoardManager : public Singleton<LeaderBoardManager> {
 public:
  /// The leaderboards' global IDs with the game services.
  static constexpr const char* GLOBAL_LEADERBOARD_SCORE_ID = "HighScore";
  static constexpr const char* GLOBAL_LEADERBOARD_SWISH_ID = "SwishHighScore";

  /// The sign-in state as CheckIfLoggedIn last saw it or its own sign-in told it.
  bool LoggedIn = false;

  /// True when the player is signed in. When not, starts a sign-in that sets LoggedIn once
  /// it ends, and answers at once with LoggedIn as it stands.
  bool CheckIfLoggedIn();
  /// The global ID of leaderboard `leaderboardID` (see ELeaderboards); the empty text after
  /// an error line for any other index.
  std::string ResolveELeaderboardID(int leaderboardID);
  /// Reports the stored best score, then opens the view of leaderboard `leaderboardID` for
  /// all time; nothing while the player is not signed in.
  void ShowLeaderBoard(int leaderboardID);
  /// Reports `score` to the leaderboard `_leaderboardGID`.
  void UpdateScoreInCloud(int score, std::string _leaderboardGID);
  /// Signs the local player out.
  void Logout();

 protected:
  void Start() override;

 private:
  /// Starts a sign-in; when it ends it is logged and, with `setLoggedIn`, kept in LoggedIn.
  void SignIn(bool setLoggedIn);
  void SignInDone(const NativeResult& result, bool setLoggedIn);
};

}  // namespace plumora
