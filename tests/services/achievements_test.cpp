// The achievements tracker's rules: the list of the first start, the counting and reporting,
// the saved list extended, the file it cannot load left exactly as found.
#include <filesystem>
#include <string>
#include <vector>

#include "common/settings_keys.h"
#include "platform/log/log.h"
#include "platform/storage/stored_settings.h"
#include "services/achievement_file.h"
#include "services/achievements_manager.h"
#include "services_fixture.h"
#include "support/file_bytes.h"

namespace plumora::test {
namespace {

namespace fs = std::filesystem;

std::string Fixture(const char* name) { return ReadBytes(fs::path(PLUMORA_TEST_DIR) / "nrbf/fixtures" / name); }

// ReadBytes gives a string and WriteAchievementFile a byte vector; this brings them to one type
// for writing and comparing.
std::string AsText(const std::vector<std::uint8_t>& bytes) { return {bytes.begin(), bytes.end()}; }

// SetUp gives each test a started set of services. A test that needs a saved list puts it in place
// before calling Manager(), which runs the frame after which the list is expected to be loaded.
// Tests that call Start() again also fetch the manager again instead of keeping the old reference.
class Achievements : public ServicesTest {
 protected:
  void SetUp() override { Start(); }

  fs::path File() const { return Data() / "achievements"; }
  std::string LoadError() const {
    return "Error when trying to load achievements data from json file inside " + Data().string() +
           "/achievements. Make sure that the file exists, e.g. that the achievements were previously loaded.";
  }

  /// The configured list with `done` steps done for its first records.
  static AchievementsData Configured(const std::vector<std::int32_t>& done = {}) {
    AchievementsData data;
    for (const AchievementSetting& setting : GameServices().settings.achievements) {
      data.achievements.push_back({.GlobalID = setting.globalId, .NumberOfStepsToDo = setting.numberOfSteps});
    }
    // Fills from the front: {37, 0, 0, 0, 1} sets records 0 and 4 and leaves those after them at
    // their default. The index is unchecked, so done must not be longer than the configured list.
    for (std::size_t i = 0; i < done.size(); ++i) data.achievements[i].NumberOfStepsDone = done[i];
    return data;
  }
  /// A later start: the list saved as `data`.
  void Saved(const AchievementsData& data) {
    // Flag and file belong together: with the flag at 1 and no file, the manager disables itself
    // instead of building a new list.
    StoredSettings::Set(keys::InitAchievement, 1);
    WriteBytes(File(), AsText(WriteAchievementFile(data)));
  }
  /// The manager after its first frame.
  AchievementsManager& Manager() {
    AchievementsManager* manager = AchievementsManager::Instance();
    Frames(1);
    return *manager;
  }
  /// Signs the local player in, so that reports are taken.
  void SignIn() {
    services().SignIn({});
    // The answer to a sign-in comes some frames after the request.
    Frames(kAnswerFrames);
  }
  // Reads through Data() without a check, so it is only for a manager that has a list; a disabled
  // one has none.
  std::vector<std::int32_t> Done(const AchievementsManager& manager) const {
    std::vector<std::int32_t> done;
    for (const Achievement& a : manager.Data()->achievements) done.push_back(a.NumberOfStepsDone);
    return done;
  }
};

TEST_F(Achievements, TheFirstStartBuildsTheConfiguredListAndSavesItAsDotNetWouldWriteIt) {
  AchievementsManager& manager = Manager();
  ASSERT_TRUE(manager.Data());
  EXPECT_EQ(*manager.Data(), Configured());
  // Other tests rely on this size, with index 20 as the first invalid one and 18 as a list two
  // records short.
  EXPECT_EQ(manager.Data()->achievements.size(), 20u);
  EXPECT_EQ(StoredSettings::Get(keys::InitAchievement), 1);
  EXPECT_TRUE(Log::Contains(LogLevel::Info, "Achievements Saved to " + File().string()));
  // Comparing the bytes catches a difference in encoding that comparing the lists in memory would
  // miss.
  EXPECT_EQ(ReadBytes(File()), Fixture("achievements_first_start.bin")) << "BinaryFormatter's bytes for the same list";
}

// Settings that forgot the list (emptied, moved aside when damaged) say nothing about the
// player's file: it is loaded and kept, not replaced by a fresh list.
TEST_F(Achievements, AFileThereIsLoadedWhenTheSettingsForgotTheList) {
  // Written directly, not through Saved(), which would also set the flag this test needs unset.
  WriteBytes(File(), Fixture("achievements.bin"));
  AchievementsManager& manager = Manager();
  // A fresh list starts at 0 steps, so 37 can only come from the file.
  EXPECT_EQ(Done(manager)[0], 37);
  EXPECT_EQ(StoredSettings::Get(keys::InitAchievement), 1);
  EXPECT_TRUE(Log::Contains(LogLevel::Info, "Achievements Loaded from " + File().string()));
  engine().SendApplicationQuit();
  EXPECT_EQ(ReadBytes(File()), Fixture("achievements.bin")) << "saved again, unchanged, as .NET wrote it";
}

// A list that could not be saved at the first start is built again at the next, instead of
// the next start finding no file and giving the achievements up for good.
TEST_F(Achievements, AFirstSaveThatFailsLeavesTheFirstStartToTheNext) {
  fs::create_directory(File());  // nothing can be renamed over it
  AchievementsManager& manager = Manager();
  EXPECT_FALSE(manager.IsDisabled()) << "the session counts on in memory";
  // The flag must stay 0 after a failed save; at 1, the next start would take the missing file for
  // a lost one and disable the manager.
  EXPECT_EQ(StoredSettings::Get(keys::InitAchievement), 0);
  // Takes the obstacle away, so the second start finds neither file nor flag and its save can
  // succeed.
  fs::remove(File());
  Start();
  Manager();
  EXPECT_EQ(StoredSettings::Get(keys::InitAchievement), 1);
  EXPECT_EQ(ReadBytes(File()), Fixture("achievements_first_start.bin"));
}

// One call to UpdateIncrementalAchievement and what it should leave behind.
struct Step {
  int amount;
  // When true, amount is a new total that replaces the count only if higher: after 2, a 1 leaves 2
  // and a 7 makes it 7. When false, amount is added.
  bool setAmount;
  // When true, the current percentage is sent even for a completed achievement, which otherwise
  // reports nothing.
  bool init;
  std::int32_t doneAfter;
  /// The percentage reported as the log writes it; empty when nothing is reported.
  const char* reported;
};

// The steps run in order on one manager, so each starts from the count the one before it left.
struct CountCase {
  const char* name;
  int idx;
  std::int32_t doneBefore;
  std::vector<Step> steps;
};

TEST_F(Achievements, EachReportCountsItsStepsAndSendsThePercentage) {
  // The percentage is steps done over steps to do, held between 0 and 100: 375 of 1000 is 37.5, 7
  // of 5 is 100, and 1 - 3 = -2 steps is 0. The count itself is not held to that range, so 7 and
  // -2 stay as they are. Once complete, a plain report changes nothing: the 9 after the 7 leaves
  // 7.
  const CountCase cases[] = {
      {"100 steps from 37",
       0,
       37,
       {{0, false, true, 37, "37"}, {1, false, false, 38, "38"}, {62, false, false, 100, "100"}, {1, false, false, 100, ""}}},
      {"a thousand steps", 1, 374, {{1, false, false, 375, "37.5"}}},
      // Combo points 2, then 1, then 7 for a combo of 5, after which it is complete.
      {"combo of 5",
       6,
       0,
       {{2, true, false, 2, "40"}, {1, true, false, 2, "40"}, {7, true, false, 7, "100"}, {9, true, false, 7, ""}}},
      {"negative amounts", 9, 1, {{-3, true, false, 1, "50"}, {-3, false, false, -2, "0"}}},
      {"a completed one re-sent on opening the view", 4, 1, {{0, false, true, 1, "100"}, {1, false, false, 1, ""}}},
  };
  for (const CountCase& c : cases) {
    SCOPED_TRACE(c.name);
    AchievementsData data = Configured();
    data.achievements[static_cast<std::size_t>(c.idx)].NumberOfStepsDone = c.doneBefore;
    // Each case gets its own start, and the list is saved after it but before the manager's first
    // frame.
    Start();
    Saved(data);
    AchievementsManager& manager = Manager();
    SignIn();
    const std::string& id = data.achievements[static_cast<std::size_t>(c.idx)].GlobalID;
    for (const Step& step : c.steps) {
      // Drops the lines of sign-in and earlier steps, so that the counts below, and the check for
      // an empty log, cover this step alone.
      Log::ClearCapture();
      manager.UpdateIncrementalAchievement(c.idx, step.amount, step.setAmount, step.init);
      Frames(kAnswerFrames);
      EXPECT_EQ(manager.Data()->achievements[static_cast<std::size_t>(c.idx)].NumberOfStepsDone, step.doneAfter);
      if (*step.reported == '\0') {
        EXPECT_TRUE(Log::Captured().empty()) << "nothing is reported";
        continue;
      }
      // A successful report is logged as a warning too, so the level alone does not mean failure.
      EXPECT_EQ(Log::Count(LogLevel::Warning,
                           "Request to report progress of achievement with GID= " + id + " finished successfully."),
                1);
      EXPECT_EQ(Log::Count(LogLevel::Warning, std::string("Percentage completed= ") + step.reported + "."), 1);
    }
  }
}

TEST_F(Achievements, AReportTheServicesRefuseIsLoggedAndItsStepsStayCounted) {
  AchievementsManager& manager = Manager();  // nobody signed in
  // The steps are counted whether or not the services accept the report, so the refusal below does
  // not take the 5 back.
  manager.UpdateIncrementalAchievement(0, 5, false, false);
  Frames(kAnswerFrames);
  EXPECT_EQ(Done(manager)[0], 5);
  EXPECT_TRUE(Log::Contains(LogLevel::Warning, "Request to report progress of achievement with GID= achievement_flap100 failed."));
  EXPECT_TRUE(Log::Contains(LogLevel::Warning, "Error= the local player is not signed in."));

  Log::ClearCapture();
  // One past the last valid index, 19. The error is logged within the call, so no frames are run
  // before the check.
  manager.UpdateIncrementalAchievement(20, 1, false, false);
  EXPECT_TRUE(Log::Contains(LogLevel::Error, "No achievement at index 20: the achievement list holds 20"));
}

TEST_F(Achievements, EachGameplayEventCountsForTheFourAchievementsOfItsGroupInOrder) {
  AchievementsManager& manager = Manager();
  SignIn();
  AchievementsManager::ReportGroup(EAchievements::Flap100, 1, false);
  AchievementsManager::ReportGroup(EAchievements::Flap100, 1, false);
  AchievementsManager::ReportGroup(EAchievements::Combo1, 3, true);
  AchievementsManager::ReportGroup(EAchievements::PowerUp1, 1, false);
  AchievementsManager::ReportGroup(EAchievements::Skin1, 1, false);
  AchievementsManager::ReportGroup(EAchievements::Revive1, 1, false);
  // The answers are logged only in the frames that follow, so clearing here loses none of them.
  Log::ClearCapture();
  Frames(kAnswerFrames);
  // Two flaps add up to 2 in the first four records, while the combo sets 3 in the next four. The
  // other three groups get one step each.
  EXPECT_EQ(Done(manager), (std::vector<std::int32_t>{2, 2, 2, 2, 3, 3, 3, 3, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}));
  std::vector<std::string> order;
  for (const LogLine& line : Log::Captured()) {
    const std::string prefix = "Request to report progress of achievement with GID= ";
    // Cuts the id out of the line, from the end of the prefix to the next space.
    if (line.text.starts_with(prefix)) order.push_back(line.text.substr(prefix.size(), line.text.find(' ', prefix.size()) - prefix.size()));
  }
  // Six events times four achievements. Answers 0 to 7 belong to the two flaps, 8 to 11 to the
  // combo and 20 to 23 to the revive.
  ASSERT_EQ(order.size(), 24u);
  EXPECT_EQ(order[0], "achievement_flap100");
  EXPECT_EQ(order[3], "achievement_flap10000");
  EXPECT_EQ(order[8], "achievement_combo1");
  EXPECT_EQ(order[11], "achievement_combo10");
  EXPECT_EQ(order[23], "achievement_revive100");
}

// Opening the view re-sends every percentage, the completed ones too, before the view shows
// them; signed out, the first press only starts the sign-in.
TEST_F(Achievements, TheViewOpensOnceSignedInAfterEveryPercentageIsSentAgain) {
  // Record 0 is at 37 of 100 and record 4 is complete with its single step.
  Saved(Configured({37, 0, 0, 0, 1}));
  AchievementsManager& manager = Manager();
  manager.ShowAchievementsUI();
  Frames(kAnswerFrames + 1);
  EXPECT_FALSE(achievementsShown) << "the first press signs in";
  EXPECT_TRUE(Log::Contains(LogLevel::Info, "Sign-In Successfully"));

  Log::ClearCapture();
  manager.ShowAchievementsUI();
  // Checked before any frame runs: the view opens within the call and already has the new
  // percentages, though the answers are logged later.
  ASSERT_TRUE(achievementsShown);
  EXPECT_EQ(achievementsShown->achievements[0].percentage, 37);
  EXPECT_EQ(achievementsShown->achievements[4].percentage, 100) << "the completed one was sent too";
  Frames(kAnswerFrames);
  EXPECT_EQ(LinesStartingWith(LogLevel::Warning, "Request to report progress of achievement with GID= "), 20);
  EXPECT_EQ(Log::Count(LogLevel::Warning, "Percentage completed= 100."), 1);
  closeView();
  Frames(1);
  EXPECT_TRUE(Log::Contains(LogLevel::Info, "Achievements view dismissed."));
  EXPECT_EQ(LinesStartingWith(LogLevel::Info, "Error= "), 0) << "no error, no error line";
}

TEST_F(Achievements, AShorterSavedListTakesTheNewAchievementsAtItsEndAndSavesThemAtThePause) {
  for (const std::size_t saved : {18u, 20u, 21u}) {
    SCOPED_TRACE(saved);
    AchievementsData data = Configured({5, 6, 7});
    // Cuts the last two records at 18, changes nothing at 20 and appends one retired record at 21.
    data.achievements.resize(saved, {.GlobalID = "achievement_retired", .NumberOfStepsToDo = 3});
    Start();
    Saved(data);
    const std::string before = ReadBytes(File());
    AchievementsManager& manager = Manager();
    ASSERT_TRUE(manager.Data());
    AchievementsData expected = data;
    if (saved < 20) {
      const AchievementsData configured = Configured();
      // Only the configured records from index 18 on are expected to be added. A list of 21 keeps
      // its retired record.
      expected.achievements.insert(expected.achievements.end(), configured.achievements.begin() + 18,
                                   configured.achievements.end());
    }
    EXPECT_EQ(*manager.Data(), expected);
    EXPECT_EQ(ReadBytes(File()), before) << "kept for the next pause or quit";
    engine().SendApplicationPause(true);
    EXPECT_EQ(ReadBytes(File()), AsText(WriteAchievementFile(expected)));
  }
}

// One state of the saved file that the manager must refuse to load.
struct Damage {
  const char* name;
  /// The file's bytes; none for a missing file.
  std::optional<std::string> bytes;
  /// The line that says what was wrong with it, before the one that disables the manager.
  const char* reason;
};

TEST_F(Achievements, AFileThatCannotBeLoadedDisablesTheManagerAndStaysExactlyAsFound) {
  const std::string list = Fixture("achievements.bin");
  const Damage damages[] = {
      {"missing", std::nullopt, "Error: Achievements file not found. Check that the file has been saved before. Path: "},
      {"cut short", list.substr(0, 600), "achievements: "},
      {"not a save file", std::string("{\"achievements\": []}"), "achievements: "},
      {"the power-up table", Fixture("powerups_first_start.bin"), "achievements: "},
      {"a record absent", Fixture("achievements_shared_ids.bin"), "achievements: "},
  };
  for (const Damage& damage : damages) {
    SCOPED_TRACE(damage.name);
    Start();
    // Marks the list as already built, so that the missing file counts as a loss and not as a
    // first start.
    StoredSettings::Set(keys::InitAchievement, 1);
    // Clears what an earlier case left, which also makes the missing case truly missing.
    fs::remove(File());
    if (damage.bytes) WriteBytes(File(), *damage.bytes);
    AchievementsManager& manager = Manager();
    // Signed in, so that the silence checked below comes from the disabled manager and not from a
    // view that would first ask for a sign-in.
    SignIn();
    EXPECT_TRUE(manager.IsDisabled());
    EXPECT_FALSE(manager.Data());
    EXPECT_EQ(LinesStartingWith(LogLevel::Error, damage.reason), 1);
    EXPECT_TRUE(Log::Contains(LogLevel::Error, LoadError()));

    Log::ClearCapture();
    AchievementsManager::ReportGroup(EAchievements::Flap100, 1, false);
    manager.ShowAchievementsUI();
    Frames(kAnswerFrames);
    EXPECT_EQ(LinesStartingWith(LogLevel::Warning, "Request to report progress"), 0) << "nothing counted or sent";
    // Pause and quit are when a working manager saves; here neither may write, nor create the file
    // that was missing.
    engine().SendApplicationPause(true);
    engine().SendApplicationQuit();
    EXPECT_EQ(fs::exists(File()), damage.bytes.has_value());
    if (damage.bytes) {
      EXPECT_EQ(ReadBytes(File()), *damage.bytes);
    }
    EXPECT_EQ(LinesStartingWith(LogLevel::Info, "Achievements Saved"), 0);
  }
}

}  // namespace
}  // namespace plumora::test
