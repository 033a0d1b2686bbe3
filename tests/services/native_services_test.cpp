// The desktop's game services as any caller meets them: every answer once, at a later frame,
// never inside the request; the configuration they read; their views and what those show.
#include <functional>
#include <string>
#include <vector>

#include "platform/log/log.h"
#include "platform/native/services_settings.h"
#include "platform/storage/stored_settings.h"
#include "services_fixture.h"

namespace plumora::test {
namespace {

/// What the requests of one case heard.
struct Heard {
  int calls = 0;
  // Each answer overwrites the one before, so check `calls` along with it.
  NativeResult last{};
};

// The returned callback refers to `heard`, which must outlive the request.
NativeCompletion Into(Heard& heard) {
  return [&heard](const NativeResult& result) {
    ++heard.calls;
    heard.last = result;
  };
}

// A closed view reports only an error text. An empty one is turned into success here, so views and
// other requests can be checked through the same struct.
NativeViewClosed ClosedInto(Heard& heard) {
  return [&heard](const std::string& error) {
    ++heard.calls;
    heard.last = {.success = error.empty(), .error = error};
  };
}

class LocalServices : public ServicesTest {
 protected:
  // Returns void because gtest's fatal assertions require it. A failure leaves only this helper,
  // not the test that called it.
  void SignIn() {
    services().SignIn({});
    Frames(kAnswerFrames);
    ASSERT_TRUE(services().IsLocalUserSignedIn());
  }
};

// One row of the table: the sign-in state to set up, the request to make and the exact error text
// to expect.
struct Request {
  const char* name;
  bool signedIn;
  // Takes the service and the listener as arguments, since both are made anew for each case after
  // the table has been built.
  std::function<void(LocalNativeServices&, Heard&)> ask;
  /// The answer, "" for success.
  const char* error;
};

// The failing requests matter as much as the good ones: a refusal must also wait for a later frame
// instead of coming back inside the call.
const Request kRequests[] = {
    {"sign in", false, [](LocalNativeServices& s, Heard& h) { s.SignIn(Into(h)); }, ""},
    {"sign out", true, [](LocalNativeServices& s, Heard& h) { s.SignOut(Into(h)); }, ""},
    {"score", true, [](LocalNativeServices& s, Heard& h) { s.ReportScore("HighScore", 42, Into(h)); }, ""},
    {"score while signed out", false, [](LocalNativeServices& s, Heard& h) { s.ReportScore("HighScore", 42, Into(h)); },
     "the local player is not signed in"},
    {"score to a board not configured", true,
     [](LocalNativeServices& s, Heard& h) { s.ReportScore("Nope", 42, Into(h)); }, "no leaderboard \"Nope\" is configured"},
    {"progress", true,
     [](LocalNativeServices& s, Heard& h) { s.ReportAchievementProgress("achievement_flap100", 37.5f, Into(h)); }, ""},
    {"progress of an achievement not configured", true,
     [](LocalNativeServices& s, Heard& h) { s.ReportAchievementProgress("nope", 1, Into(h)); },
     "no achievement \"nope\" is configured"},
    {"progress that is no number", true,
     [](LocalNativeServices& s, Heard& h) { s.ReportAchievementProgress("achievement_flap100", std::nanf(""), Into(h)); },
     "the percentage is not a number"},
    {"leaderboard view while signed out", false,
     [](LocalNativeServices& s, Heard& h) { s.ShowLeaderboardView("HighScore", LeaderboardTimeScope::AllTime, ClosedInto(h)); },
     "the local player is not signed in"},
    {"achievements view while signed out", false,
     [](LocalNativeServices& s, Heard& h) { s.ShowAchievementsView(ClosedInto(h)); }, "the local player is not signed in"},
};

TEST_F(LocalServices, EveryRequestIsAnsweredOnceAtALaterFrameNeverInsideTheCall) {
  for (const Request& request : kRequests) {
    SCOPED_TRACE(request.name);
    Start();
    if (request.signedIn) SignIn();
    Heard heard;
    request.ask(services(), heard);
    EXPECT_EQ(heard.calls, 0) << "answered inside the call";
    // Stops one frame before the answer is due, to catch one that comes early.
    Frames(kAnswerFrames - 1);
    // The name decides which rule applies, so it is more than a label: a request that opens a view
    // must have "view" in its name, and others must not, or the early check is skipped for them.
    const bool view = std::string_view(request.name).find("view") != std::string_view::npos;
    // A view that cannot be shown says so at the next frame, as a closed view would.
    if (!view) {
      EXPECT_EQ(heard.calls, 0) << "answered too soon";
    }
    // The first frame brings the answer; the ten after it would reveal a second one.
    Frames(1 + 10);
    EXPECT_EQ(heard.calls, 1);
    EXPECT_EQ(heard.last.success, *request.error == '\0');
    EXPECT_EQ(heard.last.error, request.error);
  }
}

// The second sign-in is asked for one frame before the first is answered. Both must end at that
// next frame, with the same result, whereas a sign-in of its own would have kept the second
// waiting for another kAnswerFrames.
TEST_F(LocalServices, SignInsAskedForWhileOneIsUnderWayAllEndWithIt) {
  for (const bool online : {true, false}) {
    SCOPED_TRACE(online ? "online" : "offline");
    LocalNativeServicesDef def = GameServices();
    def.online = online;
    Start(std::move(def));
    Heard first;
    Heard second;
    services().SignIn(Into(first));
    Frames(kAnswerFrames - 1);
    services().SignIn(Into(second));
    // Neither has been answered yet; the counts cannot be negative, so a sum of 0 covers both.
    EXPECT_EQ(first.calls + second.calls, 0);
    Frames(1);
    EXPECT_EQ(first.calls, 1) << "the first at its own time";
    EXPECT_EQ(second.calls, 1) << "the second with the first, not a sign-in of its own later";
    EXPECT_EQ(second.last.success, online);
    EXPECT_EQ(second.last.error, online ? "" : "the game services cannot be reached (offline)");
    EXPECT_EQ(services().IsLocalUserSignedIn(), online);
    EXPECT_EQ(services().LocalUserDescription(),
              online ? "Local Player (the player profile of this computer)" : "nobody is signed in");
  }
}

TEST_F(LocalServices, AServiceThatNeverAnswersLeavesEveryRequestUnheard) {
  LocalNativeServicesDef def = GameServices();
  def.answers = false;
  Start(std::move(def));
  // One listener serves all three requests, as an answer to any of them is a failure.
  Heard heard;
  services().SignIn(Into(heard));
  services().ReportScore("HighScore", 1, Into(heard));
  services().ShowAchievementsView(ClosedInto(heard));
  Frames(600);
  EXPECT_EQ(heard.calls, 0);
  EXPECT_FALSE(services().IsLocalUserSignedIn());
  // The view was asked for while nobody was signed in, so none may be open even though its refusal
  // is never heard.
  EXPECT_FALSE(services().IsShowingView());
}

TEST_F(LocalServices, AViewCoversEveryScreenUntilItsCloseEscapeOrBackAndSaysSoAtTheNextFrame) {
  // Way 0 closes the view by its own control; ways 1 and 2 take Escape and Back from here, at
  // index way - 1.
  const Key closers[] = {Key::Escape, Key::Back};
  for (const int way : {0, 1, 2}) {
    SCOPED_TRACE(way);
    Start();
    // The scene can be empty: only the change of scene matters, to show that the view survives it.
    engine().RegisterScene("Other", [](Engine&) {});
    SignIn();
    Heard closed;
    services().ShowAchievementsView(ClosedInto(closed));
    ASSERT_TRUE(services().IsShowingView());
    // Kept for comparison after the scene load, which must leave this very object in place and not
    // build another.
    GameObject* view = engine().Find("AchievementsView");
    ASSERT_NE(view, nullptr);
    Heard refused;
    // Only one view can be open. The second request is refused with an error and must leave the
    // first view as it was.
    services().ShowLeaderboardView("HighScore", LeaderboardTimeScope::AllTime, ClosedInto(refused));
    engine().LoadScene("Other");
    Frames(3);
    EXPECT_EQ(refused.last.error, "another view of the game services is open");
    EXPECT_EQ(engine().Find("AchievementsView"), view) << "the view stays over a scene load";
    EXPECT_EQ(closed.calls, 0);

    // Closed by its control between frames, or by a key in the next one: either way it is
    // gone at once and says so at the frame after.
    if (way == 0) {
      // This closes the view without running a frame, while a key is only read in the next one.
      // Both branches therefore end with the view gone and its closing not yet reported.
      closeView();
    } else {
      input().TapKey(closers[way - 1]);
      Frames(1);
    }
    EXPECT_EQ(engine().Find("AchievementsView"), nullptr);
    EXPECT_EQ(closed.calls, 0);
    Frames(1);
    EXPECT_FALSE(services().IsShowingView());
    EXPECT_EQ(closed.calls, 1);
    EXPECT_EQ(closed.last.error, "");
    // The closer outlives its view, so calling it late must neither fail nor report the closing
    // again.
    closeView();  // a second close of the same view does nothing
    Frames(2);
    EXPECT_EQ(closed.calls, 1);
  }
}

// Scores of 30, 10 and 20 are dated 4, 11 and 14 March. All time ranks 30, 20, 10; the week drops
// the 30 of ten days ago and ranks 20, 10; today leaves 20 alone. The 20 is reported twice but
// listed once.
TEST_F(LocalServices, TheLeaderboardViewShowsEachBoardsBestOfItsTimeScopeWithTheirDays) {
  // Noon on 14 March 2025, local time, and scores of that day, of three days before and of
  // ten days before.
  std::tm noon{.tm_sec = 0, .tm_min = 0, .tm_hour = 12, .tm_mday = 14, .tm_mon = 2, .tm_year = 125};
  // Lets mktime work out whether daylight saving applies. Starting from noon, an hour's shift
  // between the days cannot move a score to another date.
  noon.tm_isdst = -1;
  std::time_t now = std::mktime(&noon);
  LocalNativeServicesDef def = GameServices();
  // The clock reads `now` by reference, so the test moves time by assigning to it, without a
  // restart.
  def.clock = [&now] { return now; };
  Start(std::move(def));
  SignIn();
  const std::time_t day = 24 * 60 * 60;
  for (const auto& [score, daysBack] : {std::pair{30, 10}, {10, 3}, {20, 0}, {20, 0}}) {
    now = std::mktime(&noon) - daysBack * day;
    // No frame runs between these reports, so a score has to take its date when it is reported.
    // Dated at its answer, all of them would fall on the same day.
    services().ReportScore("HighScore", score, {});
  }
  // Back to the 14th before any view opens, since the week and today are reckoned from the present
  // time.
  now = std::mktime(&noon);
  struct Case {
    LeaderboardTimeScope scope;
    std::vector<LeaderboardEntry> entries;
  };
  const Case cases[] = {
      {LeaderboardTimeScope::AllTime, {{1, 30, "2025-03-04"}, {2, 20, "2025-03-14"}, {3, 10, "2025-03-11"}}},
      {LeaderboardTimeScope::Week, {{1, 20, "2025-03-14"}, {2, 10, "2025-03-11"}}},
      {LeaderboardTimeScope::Today, {{1, 20, "2025-03-14"}}},
  };
  for (const Case& c : cases) {
    // Asks for the second board, so that `shown` must be 1, while the scores are checked on the
    // first: a view carries every board, not just the one asked for.
    services().ShowLeaderboardView("SwishHighScore", c.scope, {});
    ASSERT_TRUE(leaderboardShown);
    EXPECT_EQ(leaderboardShown->player, "Local Player");
    ASSERT_EQ(leaderboardShown->boards.size(), 2u);
    EXPECT_EQ(leaderboardShown->shown, 1u) << "the board asked for";
    EXPECT_EQ(leaderboardShown->boards[0].globalId, "HighScore");
    ASSERT_EQ(leaderboardShown->boards[0].entries.size(), c.entries.size());
    for (std::size_t i = 0; i < c.entries.size(); ++i) {
      EXPECT_EQ(leaderboardShown->boards[0].entries[i].rank, c.entries[i].rank);
      EXPECT_EQ(leaderboardShown->boards[0].entries[i].score, c.entries[i].score);
      EXPECT_EQ(leaderboardShown->boards[0].entries[i].date, c.entries[i].date);
    }
    EXPECT_TRUE(leaderboardShown->boards[1].entries.empty());
    // The view must be closed and its closing reported before the next case, as an open view makes
    // another request fail.
    closeView();
    Frames(1);
  }
  EXPECT_EQ(StoredSettings::Scores().size(), 3u) << "kept in the settings' database, the same score once";
}

TEST_F(LocalServices, TheAchievementsViewShowsTheBestPercentageReported) {
  Start();
  SignIn();
  services().ReportAchievementProgress("achievement_flap100", 40, {});
  services().ReportAchievementProgress("achievement_flap100", 37, {});
  services().ReportAchievementProgress("achievement_combo1", 250, {});
  // Opened without running a frame, so the reports must count at once, before their answers are
  // given. The 37 after 40 leaves 40, and 250 is cut to 100.
  services().ShowAchievementsView({});
  ASSERT_TRUE(achievementsShown);
  ASSERT_EQ(achievementsShown->achievements.size(), 20u);
  EXPECT_EQ(achievementsShown->achievements[0].globalId, "achievement_flap100");
  EXPECT_EQ(achievementsShown->achievements[0].numberOfSteps, 100);
  EXPECT_EQ(achievementsShown->achievements[0].percentage, 40) << "never lowered";
  // Index 4 is the first combo achievement, after the four for flaps: the view keeps the order of
  // the settings.
  EXPECT_EQ(achievementsShown->achievements[4].percentage, 100) << "held at 100";
  EXPECT_EQ(achievementsShown->achievements[1].percentage, 0);
}

// ---- the configuration ---------------------------------------------------------------------

TEST(NativeServicesSettings, TheGamesListHasTwentyAchievementsEachNamedForItsSteps) {
  // In the order of the settings. The number that ends each name is the count of steps expected at
  // that position.
  const char* names[] = {"Flap100",  "Flap1000", "Flap5000", "Flap10000", "Combo1",   "Combo3",  "Combo5",
                         "Combo10",  "PowerUp1", "PowerUp2", "PowerUp5",  "PowerUp10", "Skin1",  "Skin3",
                         "Skin5",    "Skin20",   "Revive1",  "Revive5",   "Revive50", "Revive100"};
  // Empties the capture first, so that any line found afterwards comes from this load, which must
  // have nothing to complain about.
  Log::ClearCapture();
  const NativeServicesSettings settings = LoadNativeServicesSettings();
  EXPECT_TRUE(Log::Captured().empty());
  EXPECT_EQ(settings.leaderboards, (std::vector<std::string>{"HighScore", "SwishHighScore"}));
  ASSERT_EQ(settings.achievements.size(), std::size(names));
  for (std::size_t i = 0; i < std::size(names); ++i) {
    const std::string name = names[i];
    // Finds where the number starts: in "Flap10000" that is position 4, and the rest, "10000",
    // becomes 10000 steps.
    const std::size_t digits = name.find_first_of("0123456789");
    EXPECT_EQ(settings.achievements[i].numberOfSteps, std::stoi(name.substr(digits))) << name;
  }
}

TEST(NativeServicesSettings, AnythingButTheListIsRefusedWithItsReason) {
  // Each text is paired with its full reason. Positions count from 0, so the second "A" is
  // leaderboard 1. Unknown keys are refused rather than ignored, which catches a misspelt
  // "leaderbords".
  const std::pair<const char*, const char*> refused[] = {
      {"[1, 2]", "the file is not an object"},
      {"{\"leaderbords\": []}", "the file has the unknown key \"leaderbords\""},
      {"{\"leaderboards\": \"HighScore\"}", "\"leaderboards\" is not a list"},
      {"{\"leaderboards\": [\"A\", \"A\"]}", "leaderboard 1 repeats the ID \"A\""},
      {"{\"leaderboards\": [\"\"]}", "leaderboard 0 has no ID"},
      {"{\"achievements\": [{\"id\": \"a\"}]}", "achievement 0 needs \"steps\", a whole number from 1 to 2147483647"},
      {"{\"achievements\": [{\"id\": \"a\", \"steps\": 0}]}", "achievement 0 needs \"steps\", a whole number from 1 to 2147483647"},
      {"{\"achievements\": [{\"id\": \"a\", \"steps\": 2.5}]}", "achievement 0 needs \"steps\", a whole number from 1 to 2147483647"},
      {"{\"achievements\": [{\"id\": \"a\", \"steps\": 1, \"title\": \"x\"}]}", "achievement 0 has the unknown key \"title\""},
      {"{\"achievements\": [{\"id\": 7, \"steps\": 1}]}", "achievement 0 has no ID"},
      {"{\"achievements\": [", "it is not JSON"},
  };
  for (const auto& [json, reason] : refused) {
    const auto read = ReadNativeServicesSettings(json);
    // Fatal, because std::get throws when the variant holds the other type.
    ASSERT_TRUE(std::holds_alternative<std::string>(read)) << json;
    EXPECT_EQ(std::get<std::string>(read), reason) << json;
  }
  // A list with achievements alone is accepted, so the leaderboards may be left out.
  const auto read = ReadNativeServicesSettings(R"({"achievements": [{"id": "a", "steps": 3}]})");
  ASSERT_TRUE(std::holds_alternative<NativeServicesSettings>(read));
  EXPECT_EQ(std::get<NativeServicesSettings>(read).achievements, (std::vector<AchievementSetting>{{"a", 3}}));
}

}  // namespace
}  // namespace plumora::test
