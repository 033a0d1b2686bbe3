/*
 * Runs the file helpers on real temporary directories and judges them by three things: the bytes
 * on disk, the names left in the directory and the error lines in the captured log. Tests that
 * count error lines clear the capture just before the calls they judge, because it keeps lines
 * from earlier work.
 */
#include "platform/storage/atomic_file.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

#include "platform/log/log.h"
#include "support/file_bytes.h"
#include "support/temp_dir.h"

namespace plumora {
namespace {

namespace fs = std::filesystem;

std::vector<std::uint8_t> Bytes(std::string_view text) { return {text.begin(), text.end()}; }

int ErrorCount() {
  int count = 0;
  for (const LogLine& line : Log::Captured()) count += line.level == LogLevel::Error ? 1 : 0;
  return count;
}

TEST(AtomicFileTest, CreatesThenReplacesLeavingNoTemporaryFile) {
  test::TempDir dir;
  fs::path target = dir / "powerups";
  ASSERT_TRUE(ReplaceFileAtomically(target, Bytes("old table")));
  EXPECT_EQ(test::ReadBytes(target), "old table");
  ASSERT_TRUE(ReplaceFileAtomically(target, Bytes("new")));
  EXPECT_EQ(test::ReadBytes(target), "new");
  // Saving no bytes must leave an empty file, not remove it.
  ASSERT_TRUE(ReplaceFileAtomically(target, {}));
  EXPECT_EQ(test::ReadBytes(target), "");
  EXPECT_EQ(test::EntryNames(dir.Path()), std::set<std::string>{"powerups"});
}

struct Failure {
  const char* name;
  // Prepares the directory and gives the path to save to.
  std::function<fs::path(const fs::path& dir)> make;
};

// GoogleTest finds this by argument lookup and prints the case's name instead of its raw bytes.
void PrintTo(const Failure& c, std::ostream* out) { *out << c.name; }

const Failure kFailures[] = {
    {"InsideAMissingDirectory", [](const fs::path& dir) { return dir / "missing" / "powerups"; }},
    {"DirectoryInPlaceOfTheFile",
     [](const fs::path& dir) {
       // A directory holding a file stands where the save should go, so the path cannot simply be
       // replaced by a file.
       fs::create_directory(dir / "powerups");
       test::WriteBytes(dir / "powerups" / "inside", "kept");
       return dir / "powerups";
     }},
};

class AtomicFileFailureTest : public testing::TestWithParam<Failure> {};

TEST_P(AtomicFileFailureTest, FailsWithOneErrorLineAndChangesNothing) {
  test::TempDir dir;
  test::WriteBytes(dir / "achievements", "other save");
  fs::path target = GetParam().make(dir.Path());
  // Taken after make, which may itself add entries.
  const std::set<std::string> before = test::EntryNames(dir.Path());
  Log::ClearCapture();

  EXPECT_FALSE(ReplaceFileAtomically(target, Bytes("new")));

  EXPECT_EQ(ErrorCount(), 1);
  EXPECT_EQ(test::EntryNames(dir.Path()), before);
  EXPECT_EQ(test::ReadBytes(dir / "achievements"), "other save");
}

INSTANTIATE_TEST_SUITE_P(Failures, AtomicFileFailureTest, testing::ValuesIn(kFailures),
                         [](const testing::TestParamInfo<Failure>& tested) { return std::string(tested.param.name); });

TEST(AtomicFileTest, AFailedWriteLeavesTheOldFile) {
  // A file size limit makes the write itself fail, for root too; it is set in a child so the
  // test process keeps its own limits.
  test::TempDir dir;
  fs::path target = dir / "powerups";
  test::WriteBytes(target, "old table");
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // The default action of SIGXFSZ would kill the child; ignored, the oversized write returns an
    // error that the code under test can handle.
    signal(SIGXFSZ, SIG_IGN);
    // 64 bytes against a payload of 4096, so the write cannot complete.
    rlimit limit{64, 64};
    setrlimit(RLIMIT_FSIZE, &limit);
    Log::ClearCapture();
    bool saved = ReplaceFileAtomically(target, std::vector<std::uint8_t>(4096, 7));
    // The verdict travels as the exit code, since expectations failing in the child would not
    // reach the parent. _exit also skips destructors, so the child does not delete the directory
    // the parent still checks.
    _exit(!saved && ErrorCount() == 1 ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "child status " << status;
  EXPECT_EQ(test::ReadBytes(target), "old table");
  EXPECT_EQ(test::EntryNames(dir.Path()), std::set<std::string>{"powerups"});
}

TEST(AtomicFileTest, ReadWholeFileReadsUpToItsCap) {
  test::TempDir dir;
  test::WriteBytes(dir / "save", "12345");
  fs::create_directory(dir / "folder");
  Log::ClearCapture();

  // The cap is inclusive: five bytes pass a cap of 5, while a cap of 4 below refuses the file
  // rather than cutting it short.
  EXPECT_EQ(ReadWholeFile(dir / "save", 5), Bytes("12345"));
  EXPECT_EQ(ReadWholeFile(dir / "missing", 5), std::nullopt);
  EXPECT_EQ(ErrorCount(), 0) << "a missing file is an answer, not a failure";

  EXPECT_EQ(ReadWholeFile(dir / "save", 4), std::nullopt);
  EXPECT_TRUE(Log::Contains(LogLevel::Error, "storage: cannot read " + (dir / "save").string() +
                                                 ": it is 5 bytes, more than the 4 allowed"));
  EXPECT_EQ(ReadWholeFile(dir / "folder", 5), std::nullopt);
  // Counts since the one clear above: the oversized file and the folder.
  EXPECT_EQ(ErrorCount(), 2);
}

TEST(AtomicFileTest, FileExistsOnlyForRegularFiles) {
  test::TempDir dir;
  test::WriteBytes(dir / "save", "x");
  EXPECT_TRUE(FileExists(dir / "save"));
  EXPECT_FALSE(FileExists(dir / "missing"));
  EXPECT_FALSE(FileExists(dir.Path()));
}

}  // namespace
}  // namespace plumora
