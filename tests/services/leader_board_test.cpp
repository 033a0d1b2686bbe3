// The leaderboard manager's rules: the sign-in at start, its failure, the view that waits for
// a signed-in player, the scores it reports and the board IDs it resolves.
#include <string>
#include <vector>

#include "common/settings_keys.h"
#include "platform/log/log.h"
#include "platform/storage/stored_settings.h"
#include "services/leader_board_manager.h"
#include "services_fixture.h"

namespace plumora::test {
namespace {

class LeaderBoard : public ServicesTest {
 protected:
  void SetUp() override { Start(); }
  /// The manager after its first frame (which starts a sign-in).
  LeaderBoardManager& Manager() {
    LeaderBoardManager* manager = LeaderBoardManager::Instance();
    Frames(1);
    return *manager;
  }
  void Offline() {
    LocalNativeServicesDef def = GameServices();
    def.online = false;
    Start(std::move(def));
  }
};

TEST_F(LeaderBoard, TheSignInAtStartIsOnlyLogged) {
  LeaderBoardManager& manager = Manager();
  Frames(kAnswerFrames);
  EXPECT_TRUE(services().IsLocalUserSignedIn());
  EXPECT_TRUE(Log::Contains(LogLevel::Info, "Sign-In Successfully"));
  EXPECT_TRUE(Log::Contains(LogLevel::Info, "Local User Details : Local Player (the player profile of this computer)"));
  EXPECT_FALSE(manager.LoggedIn) << "the start's sign-in does not touch LoggedIn";
  EXPECT_TRUE(manager.CheckIfLoggedIn());
  EXPECT_TRUE(manager.LoggedIn);
}

TEST_F(LeaderBoard, AFailedSignInIsLoggedAndOpensNothing) {
  Offline();
  StoredSettings::Set(keys::Highscore, 40);
  LeaderBoardManager& manager = Manager();
  Frames(kAnswerFrames);
  EXPECT_TRUE(Log::Contains(LogLevel::Info, "Sign-In Failed with error the game services cannot be reached (offline)"));
  for (int press = 0; press < 3; ++press) {
    manager.ShowLeaderBoard(0);
    Frames(kAnswerFrames + 1);
  }
  EXPECT_FALSE(leaderboardShown);
  EXPECT_FALSE(manager.LoggedIn);
  EXPECT_EQ(Log::Count(LogLevel::Info, "Sign-In Failed with error the game services cannot be reached (offline)"), 4);
  EXPECT_TRUE(StoredSettings::Scores().empty()) << "no score is sent unless signed in";
}

// The first press while signed out starts a sign-in and shows nothing; once signed in, the
// next press sends the stored best (0 when never played) and opens the board.
TEST_F(LeaderBoard, TheViewOpensAtThePressAfterTheSignInWithTheStoredBestSentFirst) {
  for (const int best : {0, 250}) {
    SCOPED_TRACE(best);
    Start();
    StoredSettings::Set(keys::Highscore, best);
    LeaderBoardManager* manager = LeaderBoardManager::Instance();
    manager->ShowLeaderBoard(0);  // before the start's sign-in has answered
    Frames(kAnswerFrames + 1);
    EXPECT_FALSE(leaderboardShown);
    EXPECT_TRUE(manager->LoggedIn) << "told by the sign-in it started";

    manager->ShowLeaderBoard(0);
    ASSERT_TRUE(leaderboardShown);
    EXPECT_EQ(leaderboardShown->boards[leaderboardShown->shown].globalId, "HighScore");
    ASSERT_FALSE(leaderboardShown->boards[0].entries.empty());
    EXPECT_EQ(leaderboardShown->boards[0].entries[0].score, best) << "the best first";
    Frames(kAnswerFrames);
    EXPECT_TRUE(Log::Contains(LogLevel::Info, "Request to report score to leaderboard with GID= HighScore finished successfully."));
    EXPECT_TRUE(Log::Contains(LogLevel::Info, "New score= " + std::to_string(best) + "."));
    closeView();
    Frames(1);
    EXPECT_TRUE(Log::Contains(LogLevel::Info, "Leaderboard view dismissed."));
    EXPECT_TRUE(Log::Contains(LogLevel::Info, "Error= NULL."));
    leaderboardShown.reset();
  }
}

TEST_F(LeaderBoard, BoardIndexesResolveToTheirGlobalIds) {
  LeaderBoardManager& manager = Manager();
  const std::pair<int, const char*> cases[] = {{0, "HighScore"}, {1, "SwishHighScore"}, {2, ""}, {-1, ""}};
  for (const auto& [index, id] : cases) {
    Log::ClearCapture();
    EXPECT_EQ(manager.ResolveELeaderboardID(index), id) << index;
    EXPECT_EQ(Log::Count(LogLevel::Error, "Wrong Leaderboard ID: no such ID exists!"), *id == '\0' ? 1 : 0) << index;
  }
}

TEST_F(LeaderBoard, AScoreTheServicesRefuseIsLoggedWithTheirReason) {
  LeaderBoardManager& manager = Manager();
  Frames(kAnswerFrames);
  manager.UpdateScoreInCloud(12, "Nope");
  Frames(kAnswerFrames);
  EXPECT_TRUE(Log::Contains(LogLevel::Info, "Request to report score to leaderboard with GID= Nope failed."));
  EXPECT_TRUE(Log::Contains(LogLevel::Info, "Error= no leaderboard \"Nope\" is configured."));
}

TEST_F(LeaderBoard, LogoutSignsTheLocalPlayerOut) {
  LeaderBoardManager& manager = Manager();
  Frames(kAnswerFrames);
  manager.Logout();
  Frames(kAnswerFrames);
  EXPECT_TRUE(Log::Contains(LogLevel::Info, "Local user is signed out successfully!"));
  EXPECT_FALSE(services().IsLocalUserSignedIn());
}

// A plug-in that hangs: every press starts a sign-in that never ends, and the game goes on.
TEST_F(LeaderBoard, ServicesThatNeverAnswerLeaveEveryPressHarmless) {
  LocalNativeServicesDef def = GameServices();
  def.answers = false;
  Start(std::move(def));
  LeaderBoardManager& manager = Manager();
  for (int press = 0; press < 5; ++press) {
    manager.ShowLeaderBoard(0);
    EXPECT_FALSE(manager.CheckIfLoggedIn());
    Frames(30);
  }
  EXPECT_FALSE(leaderboardShown);
  EXPECT_EQ(LinesStartingWith(LogLevel::Info, "Sign-In"), 0);
}

}  // namespace
}  // namespace plumora::test
