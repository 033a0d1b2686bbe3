/*
 * Checks how temporary files left behind by interrupted saves are recognised and removed. Names
 * are tested against the exact pattern first, then a whole directory is cleaned through the two
 * ways in, loading and saving. The remaining tests hold a lock on a file or make its directory
 * read-only, to show when a matching file stays. Results are read from the directory's entries and
 * from the captured log, so tests that count log lines clear it first.
 */
#include "platform/storage/temporary_files.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

#include "platform/log/log.h"
#include "platform/storage/atomic_file.h"
#include "platform/storage/file_descriptor.h"
#include "support/file_bytes.h"
#include "support/temp_dir.h"

namespace plumora {
namespace {

namespace fs = std::filesystem;

constexpr const char* kPrefix = ".powerups.tmp-";

// An empty `start` matches each line, which is how the tests below count all lines of a level.
int LinesStartingWith(LogLevel level, std::string_view start) {
  int count = 0;
  for (const LogLine& line : Log::Captured()) count += line.level == level && line.text.starts_with(start) ? 1 : 0;
  return count;
}

struct NameCase {
  const char* name;
  bool ours;
};

// The prefix has 14 characters and six letters or digits must follow, so .powerups.tmp-a1B2c3
// passes at 20 characters and one more or one fewer fails.
TEST(TemporaryFilesTest, OnlyTheExactPatternIsOurs) {
  const NameCase cases[] = {
      {".powerups.tmp-a1B2c3", true},
      {".powerups.tmp-ZZZZZZ", true},
      {".powerups.tmp-a1B2c", false},      // one short
      {".powerups.tmp-a1B2c3d", false},    // one long
      {".powerups.tmp-a1B2c-", false},     // not a character mkstemp draws
      {".powerups.tmp-a1B.c3", false},
      {".powerups.tmp-my-copy", false},     // a name a person would give a copy
      {"powerups.tmp-a1B2c3", false},      // not hidden
      {".achievements.tmp-a1B2c3", false}, // another save file's
      {".powerups.tmp-", false},
      {"", false},
  };
  for (const NameCase& c : cases) EXPECT_EQ(IsTemporaryFileName(c.name, kPrefix), c.ours) << c.name;
}

TEST(TemporaryFilesTest, TheTemplateIsWhatMkstempMakesOursFrom) {
  test::TempDir dir;
  std::string name = TemporaryFileTemplate(dir.Path(), kPrefix);
  // mkstemp writes the drawn characters into the buffer it is given, so afterwards `name` holds
  // the real file name.
  FileDescriptor fd(::mkstemp(name.data()));
  ASSERT_GE(fd.Get(), 0);
  EXPECT_TRUE(IsTemporaryFileName(fs::path(name).filename().string(), kPrefix)) << name;
}

// A data directory after a save was killed, with everything a clean-up must not touch.
struct Leftovers {
  explicit Leftovers(const fs::path& dir) {
    test::WriteBytes(dir / "powerups", "table");
    test::WriteBytes(dir / ".powerups.tmp-Kil1ed", "half a table");
    test::WriteBytes(dir / ".powerups.tmp-my-copy", "the player's own copy");
    test::WriteBytes(dir / ".achievements.tmp-Kil1ed", "another file's save");
    // Folder and Link12 are six characters long, so these two names fit the pattern; a clean-up
    // has to spare them for being a directory and a symbolic link.
    fs::create_directory(dir / ".powerups.tmp-Folder");
    test::WriteBytes(dir / ".powerups.tmp-Folder" / "inside", "kept");
    test::WriteBytes(outside / "elsewhere", "kept");
    fs::create_symlink(outside / "elsewhere", dir / ".powerups.tmp-Link12");
  }
  /// What must remain besides the save file itself.
  static std::set<std::string> Kept() {
    return {".powerups.tmp-my-copy", ".achievements.tmp-Kil1ed", ".powerups.tmp-Folder", ".powerups.tmp-Link12"};
  }
  test::TempDir outside;
};

struct CleanCase {
  const char* name;
  std::function<void(const fs::path& file)> clean;
};

void PrintTo(const CleanCase& c, std::ostream* out) { *out << c.name; }

const CleanCase kCleanCases[] = {
    {"OnLoad", [](const fs::path& file) { RemoveInterruptedSaves(file); }},
    {"OnSave", [](const fs::path& file) { EXPECT_TRUE(ReplaceFileAtomically(file, {})); }},
};

class TemporaryFilesCleanTest : public testing::TestWithParam<CleanCase> {};

TEST_P(TemporaryFilesCleanTest, OnlyTheLeftoverOfAKilledSaveGoes) {
  test::TempDir dir;
  Leftovers leftovers(dir.Path());
  Log::ClearCapture();

  GetParam().clean(dir / "powerups");

  std::set<std::string> expected = Leftovers::Kept();
  // The save file stays in both cases. Only its name is compared, since the OnSave case replaces
  // its content.
  expected.insert("powerups");
  // Comparing the whole set also catches a temporary file that the save itself left behind.
  EXPECT_EQ(test::EntryNames(dir.Path()), expected);
  EXPECT_EQ(test::ReadBytes(dir / ".powerups.tmp-Folder" / "inside"), "kept");
  EXPECT_EQ(test::ReadBytes(leftovers.outside / "elsewhere"), "kept");
  EXPECT_TRUE(Log::Contains(LogLevel::Info, "storage: removed the leftover temporary file " +
                                                (dir / ".powerups.tmp-Kil1ed").string()));
  EXPECT_EQ(LinesStartingWith(LogLevel::Warning, ""), 0);
  EXPECT_EQ(LinesStartingWith(LogLevel::Error, ""), 0);
}

INSTANTIATE_TEST_SUITE_P(Moments, TemporaryFilesCleanTest, testing::ValuesIn(kCleanCases),
                         [](const testing::TestParamInfo<CleanCase>& tested) { return std::string(tested.param.name); });

TEST(TemporaryFilesTest, AFileWhoseWriterIsAliveStays) {
  test::TempDir dir;
  const fs::path live = dir / ".powerups.tmp-Alive1";
  test::WriteBytes(live, "being written");
  {
    // Another open of the file holds the lock, as a save going on in a second game would.
    FileDescriptor writer(::open(live.c_str(), O_RDONLY | O_CLOEXEC));
    // A flock belongs to the open file, not to the process, so it stops a lock attempt through a
    // second open even within this same test.
    ASSERT_EQ(::flock(writer.Get(), LOCK_EX), 0);
    RemoveInterruptedSaves(dir / "powerups");
    EXPECT_TRUE(fs::exists(live));
  }
  RemoveInterruptedSaves(dir / "powerups");
  EXPECT_FALSE(fs::exists(live)) << "once its writer is gone the file is a leftover";
}

TEST(TemporaryFilesTest, EachFileThatCannotBeRemovedLogsOneWarning) {
  test::TempDir dir;
  test::WriteBytes(dir / ".powerups.tmp-Stuck1", "x");
  test::WriteBytes(dir / ".powerups.tmp-Stuck2", "y");
  ::chmod(dir.Path().c_str(), 0555);
  // A read-only directory refuses the unlink, except to root, so a child gives root up first.
  pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // The group has to go first, because after setuid the process may no longer change it. Exit
    // status 2 marks a failure to give root up, apart from 1 for wrong log lines.
    if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) _exit(2);
    Log::SetEcho(false);
    // The fork copied the lines captured so far, which would spoil the counts.
    Log::ClearCapture();
    RemoveInterruptedSaves(dir / "powerups");
    const bool twoWarnings = LinesStartingWith(LogLevel::Warning, "storage: cannot remove the leftover temporary file ") == 2;
    // _exit skips destructors, so the child does not remove the directory that the parent still
    // checks.
    _exit(twoWarnings && LinesStartingWith(LogLevel::Error, "") == 0 ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ::chmod(dir.Path().c_str(), 0755);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "child status " << status;
  EXPECT_EQ(test::EntryNames(dir.Path()), (std::set<std::string>{".powerups.tmp-Stuck1", ".powerups.tmp-Stuck2"}));
}

}  // namespace
}  // namespace plumora
