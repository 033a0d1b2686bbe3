// The stored settings on a real file: what survives a restart, a kill and a checkpoint, and
// what happens to a file that is damaged or a directory that cannot be used.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <functional>

#include "file_bytes.h"
#include "platform/log/log.h"
#include "platform/storage/stored_settings.h"
#include "support/temp_dir.h"

namespace plumora {
namespace {

namespace fs = std::filesystem;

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
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  }
  return name;
}

std::vector<std::string> ErrorLines() {
  std::vector<std::string> lines;
  for (const LogLine& line : Log::Captured()) {
    if (line.level == LogLevel::Error) lines.push_back(line.text);
  }
  return lines;
}

void StoreSample() {
  StoredSettings::SetInt("currency", 250);
  StoredSettings::SetFloat("soundVolume", 0.75f);
  StoredSettings::SetString("doneLevels", "1100");
}

void ExpectSample() {
  EXPECT_EQ(StoredSettings::GetInt("currency", 0), 250);
  EXPECT_EQ(StoredSettings::GetFloat("soundVolume", 1.0f), 0.75f);
  EXPECT_EQ(StoredSettings::GetString("doneLevels", ""), "1100");
}

TEST_F(SettingsFileTest, WritesSurviveClosingAndReopening) {
  ASSERT_TRUE(StoredSettings::UseSqlite(dir_.Path()));
  StoreSample();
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
    kill(getpid(), SIGKILL);
    _exit(2);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "child status " << status;
  ASSERT_TRUE(StoredSettings::UseSqlite(dir_.Path()));
  ExpectSample();
}

TEST_F(SettingsFileTest, SaveCarriesEveryWriteIntoTheMainFile) {
  // A copy of the main file alone shows what a power loss would keep: the journal may be lost.
  test::TempDir before;
  test::TempDir after;
  ASSERT_TRUE(StoredSettings::UseSqlite(dir_.Path()));
  StoreSample();
  fs::copy_file(File(), before / "settings.db");
  ASSERT_TRUE(StoredSettings::Save());
  fs::copy_file(File(), after / "settings.db");
  EXPECT_EQ(fs::file_size(dir_ / "settings.db-wal"), 0u);

  ASSERT_TRUE(StoredSettings::UseSqlite(before.Path()));
  EXPECT_FALSE(StoredSettings::HasKey("currency")) << "the copy before Save should miss the journal's writes";
  ASSERT_TRUE(StoredSettings::UseSqlite(after.Path()));
  ExpectSample();
}

// Runs `sql` on a database file of its own, outside the store.
void RunSql(const fs::path& file, const char* sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
  sqlite3_close(db);
}

struct Damage {
  const char* name;
  std::function<void(const fs::path& dir)> make;
};

void PrintTo(const Damage& c, std::ostream* out) { *out << c.name; }

const Damage kDamages[] = {
    {"garbage bytes",
     [](const fs::path& dir) {
       test::WriteBytes(dir / "settings.db", std::string(3000, '\x5a') + "not a database");
       test::WriteBytes(dir / "settings.db-wal", "not a journal either");
     }},
    {"another program's database",
     [](const fs::path& dir) {
       RunSql(dir / "settings.db", "CREATE TABLE scores (name TEXT, points INTEGER); INSERT INTO scores VALUES ('a', 1)");
     }},
    {"a settings table of another layout",
     [](const fs::path& dir) { RunSql(dir / "settings.db", "CREATE TABLE settings (key TEXT, value TEXT)"); }},
    {"corrupted pages",
     [](const fs::path& dir) {
       ASSERT_TRUE(StoredSettings::UseSqlite(dir));
       for (int i = 0; i < 400; ++i) StoredSettings::SetString("key " + std::to_string(i), std::string(40, 'v'));
       StoredSettings::UseMemory();
       // Keep the header and schema page, scramble the table pages behind them.
       std::string bytes = test::ReadBytes(dir / "settings.db");
       ASSERT_GT(bytes.size(), 3 * 4096u);
       for (std::size_t i = 4096; i < bytes.size(); i += 7) bytes[i] = static_cast<char>(i * 31);
       test::WriteBytes(dir / "settings.db", bytes);
     }},
};

class DamagedSettingsFileTest : public SettingsFileTest, public testing::WithParamInterface<Damage> {};

TEST_P(DamagedSettingsFileTest, IsMovedAsideAndTheGameStartsOnDefaults) {
  GetParam().make(dir_.Path());
  const std::string damaged = test::ReadBytes(File());
  const std::string wal = test::ReadBytes(dir_ / "settings.db-wal");
  Log::ClearCapture();

  EXPECT_TRUE(StoredSettings::UseSqlite(dir_.Path()));

  const fs::path moved = dir_ / "settings.db.damaged-1";
  std::vector<std::string> errors = ErrorLines();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find(File().string() + " is damaged"), std::string::npos) << errors[0];
  EXPECT_NE(errors[0].find("moved it to " + moved.string()), std::string::npos) << errors[0];
  EXPECT_EQ(test::ReadBytes(moved), damaged);
  EXPECT_EQ(test::ReadBytes(dir_ / "settings.db.damaged-1-wal"), wal);

  EXPECT_EQ(StoredSettings::GetInt("currency", 0), 0);
  EXPECT_FALSE(StoredSettings::HasKey("key 1"));
  StoreSample();
  StoredSettings::UseMemory();
  ASSERT_TRUE(StoredSettings::UseSqlite(dir_.Path()));
  ExpectSample();
  EXPECT_EQ(ErrorLines().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Damages, DamagedSettingsFileTest, testing::ValuesIn(kDamages),
                         CaseName<Damage>);

TEST_F(SettingsFileTest, AnEarlierDamagedCopyIsNeverReplaced) {
  test::WriteBytes(dir_ / "settings.db.damaged-1", "first");
  test::WriteBytes(File(), "second");
  EXPECT_TRUE(StoredSettings::UseSqlite(dir_.Path()));
  EXPECT_EQ(test::ReadBytes(dir_ / "settings.db.damaged-1"), "first");
  EXPECT_EQ(test::ReadBytes(dir_ / "settings.db.damaged-2"), "second");
}

struct UnusablePlace {
  const char* name;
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
  const std::set<std::string> entries = test::EntryNames(dir_.Path());

  EXPECT_FALSE(StoredSettings::UseSqlite(place));

  std::vector<std::string> errors = ErrorLines();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("settings are kept in memory for this session"), std::string::npos) << errors[0];
  EXPECT_EQ(test::EntryNames(dir_.Path()), entries) << "nothing may be moved or created";
  StoreSample();
  ExpectSample();
}

INSTANTIATE_TEST_SUITE_P(Places, UnusableSettingsPlaceTest, testing::ValuesIn(kUnusablePlaces),
                         CaseName<UnusablePlace>);

}  // namespace
}  // namespace plumora
