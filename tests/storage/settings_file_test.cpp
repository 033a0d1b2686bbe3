// The stored settings on a real file: what survives a restart, a kill and a checkpoint, and
// what happens to a file that is damaged or a directory that cannot be used.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <climits>
#include <functional>
#include <memory>

#include "platform/log/log.h"
#include "platform/storage/stored_settings.h"
#include "support/file_bytes.h"
#include "support/sql_file.h"
#include "support/temp_dir.h"

namespace plumora {
namespace {

namespace fs = std::filesystem;

// Each test starts with an empty log capture and a directory of its own. TearDown runs before dir_
// is destroyed, so the store has let go of the file by the time its directory is removed.
class SettingsFileTest : public testing::Test {
 protected:
  void SetUp() override { Log::ClearCapture(); }
  void TearDown() override { StoredSettings::UseMemory(); }

  fs::path File() const { return dir_ / "settings.db"; }

  test::TempDir dir_;
};

// A test name from a case's description: "garbage bytes" becomes "garbage_bytes".
template <typename Case>
std::string CaseName(const testing::TestParamInfo<Case>& info) {
  std::string name = info.param.name;
  for (char& c : name) {
    // isalnum is undefined for negative values, hence the cast. Since different characters all
    // become '_', descriptions within one suite must differ in more than punctuation, or their
    // test names would clash.
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  }
  return name;
}

// Gathers what has been logged since the last ClearCapture, so a test must clear after its
// preparations if those may log.
std::vector<std::string> ErrorLines() {
  std::vector<std::string> lines;
  for (const LogLine& line : Log::Captured()) {
    if (line.level == LogLevel::Error) lines.push_back(line.text);
  }
  return lines;
}

const StoredScore kSampleScore{"HighScore", 480, "2025-02-03"};

// One value of each stored type and one score. 0.75 is exact in binary, so it can be compared for
// equality after a round trip.
void StoreSample() {
  StoredSettings::SetInt("currency", 250);
  StoredSettings::SetFloat("soundVolume", 0.75f);
  StoredSettings::SetString("doneLevels", "1100");
  StoredSettings::AddScore(kSampleScore, 10);
}

// Each default differs from the stored value, so a lost setting cannot pass as a kept one. The
// score list is compared whole, which would also show a score added twice.
void ExpectSample() {
  EXPECT_EQ(StoredSettings::GetInt("currency", 0), 250);
  EXPECT_EQ(StoredSettings::GetFloat("soundVolume", 1.0f), 0.75f);
  EXPECT_EQ(StoredSettings::GetString("doneLevels", ""), "1100");
  EXPECT_EQ(StoredSettings::Scores(), std::vector<StoredScore>{kSampleScore});
}

TEST_F(SettingsFileTest, WritesSurviveClosingAndReopening) {
  ASSERT_TRUE(StoredSettings::UseSqlite(dir_.Path()));
  StoreSample();
  // Switching to memory closes the file, so the values expected below can come only from disk.
  StoredSettings::UseMemory();
  ASSERT_TRUE(StoredSettings::UseSqlite(dir_.Path()));
  ExpectSample();
}

TEST_F(SettingsFileTest, WritesSurviveAKilledProcessWithoutSave) {
  // The parent holds no connection across the fork; the child opens its own.
  StoredSettings::UseMemory();
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    if (!StoredSettings::UseSqlite(dir_.Path())) _exit(1);
    StoreSample();
    // SIGKILL cannot be caught: no destructor, exit handler or Save gets a chance to flush
    // anything.
    kill(getpid(), SIGKILL);
    _exit(2);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  // Insists on death by the signal, so a child that failed to open the store and left with code 1
  // is not mistaken for a killed one.
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "child status " << status;
  ASSERT_TRUE(StoredSettings::UseSqlite(dir_.Path()));
  ExpectSample();
}

// A file of a game from before the scores: it takes their table and keeps its settings, and
// stays what that game checks for (its own table as it was, the same layout number).
TEST_F(SettingsFileTest, AFileFromBeforeTheScoresTakesTheirTableAndStaysReadableByItsGame) {
  // Written by hand rather than through StoredSettings, which would create the scores table as
  // well.
  test::RunSql(File(),
         "CREATE TABLE settings (key TEXT PRIMARY KEY NOT NULL, value ANY NOT NULL) STRICT; PRAGMA user_version = 1;"
         " INSERT INTO settings VALUES ('currency', 250), ('soundVolume', 0.75), ('doneLevels', '1100')");
  ASSERT_TRUE(StoredSettings::UseSqlite(dir_.Path()));
  EXPECT_TRUE(StoredSettings::Scores().empty());
  StoredSettings::AddScore(kSampleScore, 10);
  StoredSettings::UseMemory();
  ASSERT_TRUE(StoredSettings::UseSqlite(dir_.Path()));
  ExpectSample();
  EXPECT_TRUE(ErrorLines().empty());
  // Lets go of the file before a separate connection looks at it.
  StoredSettings::UseMemory();
  EXPECT_EQ(test::QuerySql(File(), "PRAGMA user_version"), "1");
  // SQLite keeps the text of the CREATE statement, so a table rebuilt or altered along the way
  // would show here.
  EXPECT_EQ(test::QuerySql(File(), "SELECT sql FROM sqlite_schema WHERE name = 'settings'"),
            "CREATE TABLE settings (key TEXT PRIMARY KEY NOT NULL, value ANY NOT NULL) STRICT");
}

TEST_F(SettingsFileTest, SaveCarriesEveryWriteIntoTheMainFile) {
  // A copy of the main file alone shows what a power loss would keep: the journal may be lost.
  test::TempDir before;
  test::TempDir after;
  ASSERT_TRUE(StoredSettings::UseSqlite(dir_.Path()));
  StoreSample();
  // Copied while the store is open and without its -wal companion, so writes that are still only
  // in the journal are absent from the copy.
  fs::copy_file(File(), before / "settings.db");
  ASSERT_TRUE(StoredSettings::Save());
  fs::copy_file(File(), after / "settings.db");
  // Save is expected to move the journal's content into the main file and cut the journal to
  // nothing.
  EXPECT_EQ(fs::file_size(dir_ / "settings.db-wal"), 0u);

  ASSERT_TRUE(StoredSettings::UseSqlite(before.Path()));
  // Proves that the test can tell the difference: were the values already in the main file, the
  // second copy would say nothing about Save.
  EXPECT_FALSE(StoredSettings::HasKey("currency")) << "the copy before Save should miss the journal's writes";
  ASSERT_TRUE(StoredSettings::UseSqlite(after.Path()));
  ExpectSample();
}

using test::RunSql;

struct Damage {
  const char* name;
  std::function<void(const fs::path& dir)> make;
};

void PrintTo(const Damage& c, std::ostream* out) { *out << c.name; }

const Damage kDamages[] = {
    {"garbage bytes",
     [](const fs::path& dir) {
       // Lacks the header of an SQLite file. The bogus journal next to it has to be moved along,
       // or it would lie beside the fresh database.
       test::WriteBytes(dir / "settings.db", std::string(3000, '\x5a') + "not a database");
       test::WriteBytes(dir / "settings.db-wal", "not a journal either");
     }},
    {"another program's database",
     [](const fs::path& dir) {
       // A sound SQLite file, so only a look at its tables can tell that it is not the game's.
       RunSql(dir / "settings.db", "CREATE TABLE scores (name TEXT, points INTEGER); INSERT INTO scores VALUES ('a', 1)");
     }},
    {"a settings table of another layout",
     [](const fs::path& dir) { RunSql(dir / "settings.db", "CREATE TABLE settings (key TEXT, value TEXT)"); }},
    {"corrupted pages",
     [](const fs::path& dir) {
       // An ASSERT in a lambda returns from the lambda alone; the test that called make carries
       // on.
       ASSERT_TRUE(StoredSettings::UseSqlite(dir));
       // 400 values of 40 characters are 16000 bytes before any overhead, enough to spread over
       // several 4096-byte pages.
       for (int i = 0; i < 400; ++i) StoredSettings::SetString("key " + std::to_string(i), std::string(40, 'v'));
       // Closing the last connection makes SQLite fold the journal into the main file, so the
       // bytes read next contain the rows.
       StoredSettings::UseMemory();
       // Keep the header and schema page, scramble the table pages behind them.
       std::string bytes = test::ReadBytes(dir / "settings.db");
       ASSERT_GT(bytes.size(), 3 * 4096u);
       // Every seventh byte from the second page on gets the low eight bits of i * 31: offset 4096
       // gets 0 and offset 4103 gets 217. With the first page whole, the file still looks like the
       // game's until its table pages are read.
       for (std::size_t i = 4096; i < bytes.size(); i += 7) bytes[i] = static_cast<char>(i * 31);
       test::WriteBytes(dir / "settings.db", bytes);
     }},
};

// SettingsFileTest already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class DamagedSettingsFileTest : public SettingsFileTest, public testing::WithParamInterface<Damage> {};

TEST_P(DamagedSettingsFileTest, IsMovedAsideAndTheGameStartsOnDefaults) {
  GetParam().make(dir_.Path());
  // Both files are read before the store sees them, for comparison with the moved copies.
  const std::string damaged = test::ReadBytes(File());
  const std::string wal = test::ReadBytes(dir_ / "settings.db-wal");
  Log::ClearCapture();

  // Success in spite of the damage: the bad file is put aside and a fresh one takes its place.
  EXPECT_TRUE(StoredSettings::UseSqlite(dir_.Path()));

  const fs::path moved = dir_ / "settings.db.damaged-1";
  std::vector<std::string> errors = ErrorLines();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find(File().string() + " is damaged"), std::string::npos) << errors[0];
  EXPECT_NE(errors[0].find("moved it to " + moved.string()), std::string::npos) << errors[0];
  EXPECT_EQ(test::ReadBytes(moved), damaged);
  // SQLite finds a journal by adding "-wal" to the database's full name, so the suffix must follow
  // "damaged-1" for the two copies to stay a pair.
  EXPECT_EQ(test::ReadBytes(dir_ / "settings.db.damaged-1-wal"), wal);

  EXPECT_EQ(StoredSettings::GetInt("currency", 0), 0);
  // The corrupted file did hold this key, so finding it would mean that old content leaked into
  // the new file.
  EXPECT_FALSE(StoredSettings::HasKey("key 1"));
  StoreSample();
  StoredSettings::UseMemory();
  ASSERT_TRUE(StoredSettings::UseSqlite(dir_.Path()));
  ExpectSample();
  // Still the one line from the first opening: the replacement file is not itself taken for
  // damaged.
  EXPECT_EQ(ErrorLines().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Damages, DamagedSettingsFileTest, testing::ValuesIn(kDamages),
                         CaseName<Damage>);

TEST_F(SettingsFileTest, AnEarlierDamagedCopyIsNeverReplaced) {
  // The first number is taken, so the newly damaged file has to go to the next one, damaged-2.
  test::WriteBytes(dir_ / "settings.db.damaged-1", "first");
  test::WriteBytes(File(), "second");
  EXPECT_TRUE(StoredSettings::UseSqlite(dir_.Path()));
  EXPECT_EQ(test::ReadBytes(dir_ / "settings.db.damaged-1"), "first");
  EXPECT_EQ(test::ReadBytes(dir_ / "settings.db.damaged-2"), "second");
}

struct UnusablePlace {
  const char* name;
  // Returns the path to open, which need not be the directory it was given.
  std::function<fs::path(const fs::path& dir)> make;
};

void PrintTo(const UnusablePlace& c, std::ostream* out) { *out << c.name; }

const UnusablePlace kUnusablePlaces[] = {
    {"missing directory", [](const fs::path& dir) { return dir / "missing"; }},
    {"file in place of the directory",
     [](const fs::path& dir) {
       test::WriteBytes(dir / "plain", "x");
       return dir / "plain";
     }},
    {"directory in place of the settings file",
     [](const fs::path& dir) {
       fs::create_directory(dir / "settings.db");
       return dir;
     }},
};

class UnusableSettingsPlaceTest : public SettingsFileTest, public testing::WithParamInterface<UnusablePlace> {};

TEST_P(UnusableSettingsPlaceTest, FallsBackToMemoryAndReportsFailure) {
  fs::path place = GetParam().make(dir_.Path());
  // Listed after make, so that the comparison covers only what UseSqlite does.
  const std::set<std::string> entries = test::EntryNames(dir_.Path());

  EXPECT_FALSE(StoredSettings::UseSqlite(place));

  std::vector<std::string> errors = ErrorLines();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("settings are kept in memory for this session"), std::string::npos) << errors[0];
  EXPECT_EQ(test::EntryNames(dir_.Path()), entries) << "nothing may be moved or created";
  // A false answer from UseSqlite still leaves a working store: settings and scores can be written
  // and read as usual, in memory.
  StoreSample();
  ExpectSample();
}

INSTANTIATE_TEST_SUITE_P(Places, UnusableSettingsPlaceTest, testing::ValuesIn(kUnusablePlaces),
                         CaseName<UnusablePlace>);

// A file that is intact but cannot be used now. Unlike a damaged one it must stay where it is, so
// these cases check that nothing is moved aside.
struct Unreadable {
  const char* name;
  /// Makes the settings file of `dir` unreadable; what it returns lives until the test ends.
  std::function<std::shared_ptr<void>(const fs::path& dir)> make;
  /// Part of the one line that says why.
  const char* reason;
  /// The line the menu shows the player.
  const char* notice;
};

void PrintTo(const Unreadable& c, std::ostream* out) { *out << c.name; }

const Unreadable kUnreadables[] = {
    {"written by a newer game",
     [](const fs::path& dir) -> std::shared_ptr<void> {
       // One above the layout number 1 that the game's own file carries. The trouble lies in the
       // file itself, so there is nothing to keep alive.
       RunSql(dir / "settings.db", "PRAGMA user_version = 2");
       return nullptr;
     },
     "written by a newer version of the game",
     "Progress is not being saved: the settings were saved by a newer version of the game."},
    {"locked by another program",
     [](const fs::path& dir) -> std::shared_ptr<void> {
       // A shared_ptr<void> made this way still runs the lock's own destructor when the last copy
       // goes.
       return std::make_shared<test::ForeignLock>(dir / "settings.db");
     },
     "database is locked", "Progress is not being saved: another program is using the settings file."},
};

class UnreadableSettingsFileTest : public SettingsFileTest, public testing::WithParamInterface<Unreadable> {};

TEST_P(UnreadableSettingsFileTest, IsKeptAsFoundWhileTheSessionGoesOnInMemory) {
  ASSERT_TRUE(StoredSettings::UseSqlite(dir_.Path()));
  StoreSample();
  StoredSettings::UseMemory();
  {
    // Lives to the end of this inner block; leaving the block is what releases the lock before the
    // file is tried again.
    std::shared_ptr<void> trouble = GetParam().make(dir_.Path());
    const std::string bytes = test::ReadBytes(File());
    const std::set<std::string> entries = test::EntryNames(dir_.Path());
    Log::ClearCapture();

    EXPECT_FALSE(StoredSettings::UseSqlite(dir_.Path()));
    std::vector<std::string> errors = ErrorLines();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find(GetParam().reason), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("settings are kept in memory for this session"), std::string::npos) << errors[0];
    EXPECT_FALSE(StoredSettings::KeepsWrites());
    EXPECT_EQ(StoredSettings::Notice(), GetParam().notice);
    // Differs from the stored 250, so a write that slipped through to the file would be noticed.
    StoredSettings::SetInt("currency", 9);
    EXPECT_EQ(StoredSettings::GetInt("currency", 0), 9);
    StoredSettings::UseMemory();
    EXPECT_EQ(test::ReadBytes(File()), bytes);
    EXPECT_EQ(test::EntryNames(dir_.Path()), entries) << "nothing may be moved or created";
  }
  // Only the lock goes away by itself; the file with the newer layout number stays unusable.
  if (std::string_view(GetParam().name) == "locked by another program") {
    ASSERT_TRUE(StoredSettings::UseSqlite(dir_.Path())) << "once the lock is gone the file is the game's again";
    // Expects 250 again, not the 9 set in memory: what a fallback session writes is not carried
    // over to the file.
    ExpectSample();
    EXPECT_TRUE(StoredSettings::KeepsWrites());
    EXPECT_EQ(StoredSettings::Notice(), "");
  }
}

INSTANTIATE_TEST_SUITE_P(Unreadables, UnreadableSettingsFileTest, testing::ValuesIn(kUnreadables),
                         CaseName<Unreadable>);

TEST_F(SettingsFileTest, AnEmptyFileIsTakenUpWithAWarning) {
  // SQLite takes a file of no bytes for a new database, so this is neither damage nor an error,
  // but the player's settings may have been lost and one warning says so.
  test::WriteBytes(File(), "");
  EXPECT_TRUE(StoredSettings::UseSqlite(dir_.Path()));
  EXPECT_TRUE(ErrorLines().empty());
  int warnings = 0;
  for (const LogLine& line : Log::Captured()) {
    if (line.level == LogLevel::Warning && line.text.find(File().string() + " is empty") != std::string::npos) {
      ++warnings;
    }
  }
  EXPECT_EQ(warnings, 1);
  StoreSample();
  ExpectSample();
}

// Children that start at the same moment (released together through one pipe) on a fresh
// directory, each opening the settings as a game starting up would.
TEST_F(SettingsFileTest, GamesStartingTogetherOnAFreshDirectoryAllGetTheFile) {
  StoredSettings::UseMemory();
  // The outcome depends on how the starts interleave, so one round proves little.
  for (int round = 0; round < 20; ++round) {
    test::TempDir fresh;
    // The pipe carries no data. A child's read blocks while any write end is open, so each child
    // closes its inherited copy; when the parent closes the last one, the waiting children are
    // released together.
    int go[2];
    ASSERT_EQ(::pipe(go), 0);
    std::vector<pid_t> children;
    for (int i = 0; i < 4; ++i) {
      pid_t child = ::fork();
      if (child == 0) {
        ::close(go[1]);
        char start = 0;
        // End of file, a result of 0, is the starting signal; anything else means that the pipe
        // failed.
        if (::read(go[0], &start, 1) != 0) _exit(2);
        _exit(StoredSettings::UseSqlite(fresh.Path()) ? 0 : 1);
      }
      children.push_back(child);
    }
    ::close(go[0]);
    ::close(go[1]);
    for (pid_t child : children) {
      int status = 0;
      // Each child is waited for by its own pid, so an unrelated child cannot be counted.
      ASSERT_EQ(::waitpid(child, &status, 0), child);
      EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
          << "round " << round << ": a start fell back to memory (status " << status << ")";
    }
  }
}

// What the child of the full-disk test found, by its exit code.
const char* const kFullDiskVerdicts[] = {
    "ok", "", "", "", "", "", "", "", "", "",
    "the store did not open",
    "a value was lost when the session went on in memory",
    "more than one error line",
    "no error line",
    "no notice for the player",
};

TEST_F(SettingsFileTest, AFullDiskIsReportedOnceAndTheSessionGoesOnInMemory) {
  ASSERT_TRUE(StoredSettings::UseSqlite(dir_.Path()));
  StoreSample();
  // Puts the sample on disk and closes the file before the fork, because an SQLite connection must
  // not be carried into a child.
  StoredSettings::UseMemory();
  pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // A file-size limit makes the journal's growth fail as a full disk would (the limit leaves
    // room for the journal's index file, which SQLite sizes at once).
    ::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{64 * 1024, 64 * 1024};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    Log::SetEcho(false);
    Log::ClearCapture();
    // Exit codes from 10 up are indices into kFullDiskVerdicts; the blank entries fill the gap
    // after 0.
    if (!StoredSettings::UseSqlite(dir_.Path())) _exit(10);
    // 300 values of 500 bytes make 150000, well past the limit of 65536, so the store fails
    // partway through the loop and later writes arrive after the switch to memory.
    for (int i = 1; i <= 300; ++i) StoredSettings::SetString("key " + std::to_string(i), std::string(500, 'v'));
    StoredSettings::SetInt("currency", 777);
    // Looks at three ages of data: a value written after the failure, the last key of the loop and
    // a score that was in the file before the child began. Memory must hold them all.
    if (StoredSettings::GetInt("currency", 0) != 777 || !StoredSettings::HasKey("key 300") ||
        StoredSettings::Scores() != std::vector<StoredScore>{kSampleScore}) {
      _exit(11);
    }
    std::size_t errors = ErrorLines().size();
    // One failure, one line: later writes must not each report the full disk again.
    if (errors != 1) _exit(errors > 1 ? 12 : 13);
    const bool told = !StoredSettings::KeepsWrites() && StoredSettings::Notice().starts_with("Progress is not being saved: ");
    _exit(told ? 0 : 14);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status)) << "status " << status;
  // Capped at the last index, since a child may also end with a code from elsewhere.
  EXPECT_EQ(WEXITSTATUS(status), 0) << kFullDiskVerdicts[std::min(WEXITSTATUS(status), 14)];

  // The file holds what reached it before the disk filled, and opens cleanly.
  EXPECT_TRUE(StoredSettings::UseSqlite(dir_.Path()));
  // The child logged into its own copy of the capture, so only the parent's lines are judged here.
  EXPECT_TRUE(ErrorLines().empty());
  EXPECT_EQ(StoredSettings::GetString("doneLevels", ""), "1100");
}

struct EditedValue {
  const char* name;
  /// The value as an SQL literal, written by another program.
  const char* sql;
  /// What the integer read gives (kNoInt: the default).
  int number;
};

void PrintTo(const EditedValue& c, std::ostream* out) { *out << c.name; }

// Differs from every number the other cases expect, so a default cannot pass for a value that was
// read.
constexpr int kNoInt = 0x5eed;

// Text counts only if all of it is a whole number, so a leading space gives the default. Reals are
// cut toward zero: -250.9 gives -250, where rounding down would give -251. Numbers beyond 32 bits
// stop at the nearest limit instead of wrapping.
const EditedValue kEditedValues[] = {
    {"whole number as text", "'250'", 250},
    {"negative text", "'-12'", -12},
    {"text past 64 bits", "'99999999999999999999'", INT_MAX},
    {"text with a space", "' 250'", kNoInt},
    {"words", "'lots'", kNoInt},
    {"empty text", "''", kNoInt},
    {"real with no fraction", "250.0", 250},
    {"real with a fraction", "250.9", 250},
    {"negative real", "-250.9", -250},
    {"huge real", "1e300", INT_MAX},
    {"past 32 bits", "5000000000", INT_MAX},
    {"below 32 bits", "-5000000000", INT_MIN},
};

class EditedValueTest : public SettingsFileTest, public testing::WithParamInterface<EditedValue> {};

TEST_P(EditedValueTest, AnIntegerIsReadFromWhatTheFileHoldsWithOneWarning) {
  // Opened and closed once just to have the store create its table for the INSERT.
  ASSERT_TRUE(StoredSettings::UseSqlite(dir_.Path()));
  StoredSettings::UseMemory();
  // The literal goes in as it stands, so '250' arrives as text and 250.0 as a real; the column
  // accepts any type and keeps it.
  RunSql(File(), std::string("INSERT INTO settings (key, value) VALUES ('edited', ") + GetParam().sql + ")");
  ASSERT_TRUE(StoredSettings::UseSqlite(dir_.Path()));
  Log::ClearCapture();

  EXPECT_EQ(StoredSettings::GetInt("edited", kNoInt), GetParam().number);
  // The second read must give the same number without adding a second warning.
  EXPECT_EQ(StoredSettings::GetInt("edited", kNoInt), GetParam().number);
  int warnings = 0;
  for (const LogLine& line : Log::Captured()) {
    EXPECT_NE(line.level, LogLevel::Error) << line.text;
    if (line.level == LogLevel::Warning && line.text.find("\"edited\"") != std::string::npos) ++warnings;
  }
  EXPECT_EQ(warnings, 1) << "said once, however often it is read";
}

INSTANTIATE_TEST_SUITE_P(Values, EditedValueTest, testing::ValuesIn(kEditedValues), CaseName<EditedValue>);

// Conversion is narrower here than for integers: a whole number reads as a float, but text is not
// parsed into one, nor is a number turned into text. A real too large for a float stops at the
// largest float. None of this counts as an error.
TEST_F(SettingsFileTest, FloatsAndTextsOfAnotherTypeReadAsTheirDefault) {
  ASSERT_TRUE(StoredSettings::UseSqlite(dir_.Path()));
  StoredSettings::UseMemory();
  RunSql(File(),
         "INSERT INTO settings (key, value) VALUES ('whole', 3), ('text', '0.5'), ('huge', 1e300), ('number', 12)");
  ASSERT_TRUE(StoredSettings::UseSqlite(dir_.Path()));
  EXPECT_EQ(StoredSettings::GetFloat("whole", -1), 3.0f) << "a whole number is a fine float";
  EXPECT_EQ(StoredSettings::GetFloat("text", -1), -1.0f);
  EXPECT_EQ(StoredSettings::GetFloat("huge", -1), std::numeric_limits<float>::max());
  EXPECT_EQ(StoredSettings::GetString("number", "none"), "none");
  EXPECT_TRUE(ErrorLines().empty());
}

}  // namespace
}  // namespace plumora
