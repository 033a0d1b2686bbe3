/*
 * Checks how the data directory is chosen, probed and turned into file paths. Set answers nullopt
 * on success and a message on failure, and the chosen path is shared by the process, so tests that
 * ask for File set a directory of their own first.
 */
#include "platform/storage/data_directory.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include "support/file_bytes.h"
#include "support/temp_dir.h"

namespace plumora {
namespace {

namespace fs = std::filesystem;

TEST(DataDirectoryTest, SetCreatesAMissingDirectory) {
  test::TempDir dir;
  fs::path wanted = dir / "a" / "b";
  EXPECT_EQ(DataDirectory::Set(wanted), std::nullopt);
  EXPECT_TRUE(fs::is_directory(wanted));
  EXPECT_EQ(DataDirectory::Path(), wanted);
  EXPECT_TRUE(test::EntryNames(wanted).empty()) << "the write check must clean up after itself";
}

TEST(DataDirectoryTest, SetRemovesTheProbeOfAKilledStartOnly) {
  test::TempDir dir;
  // The suffix decides: six characters, as mkstemp fills in, are removed, while the five of
  // "notes" are kept.
  test::WriteBytes(dir / ".plumora-write-check-Kil1ed", "");
  test::WriteBytes(dir / ".plumora-write-check-notes", "the player's");
  test::WriteBytes(dir / ".powerups.tmp-Kil1ed", "left for the save file's own clean-up");
  EXPECT_EQ(DataDirectory::Set(dir.Path()), std::nullopt);
  EXPECT_EQ(test::EntryNames(dir.Path()), (std::set<std::string>{".plumora-write-check-notes", ".powerups.tmp-Kil1ed"}));
}

TEST(DataDirectoryTest, SetRefusesAFileAndKeepsThePreviousDirectory) {
  test::TempDir dir;
  ASSERT_EQ(DataDirectory::Set(dir.Path()), std::nullopt);
  test::WriteBytes(dir / "plain", "x");

  EXPECT_EQ(DataDirectory::Set(dir / "plain"), "data directory " + (dir / "plain").string() + " is not a directory");
  // Nothing can be created beneath a plain file, so this fails at creation, not at the directory
  // check.
  std::optional<std::string> below = DataDirectory::Set(dir / "plain" / "below");
  ASSERT_TRUE(below.has_value());
  EXPECT_NE(below->find("cannot be created"), std::string::npos) << *below;
  EXPECT_EQ(DataDirectory::Path(), dir.Path());
}

TEST(DataDirectoryTest, FileNamesAFileInsideTheDirectory) {
  test::TempDir dir;
  ASSERT_EQ(DataDirectory::Set(dir.Path()), std::nullopt);
  // The leading slash must be dropped before joining, because std::filesystem lets an absolute
  // right-hand side replace the left.
  EXPECT_EQ(DataDirectory::File("/powerups"), dir / "powerups");
  EXPECT_EQ(DataDirectory::File("achievements"), dir / "achievements");
  // Compared as text, since path comparison treats a doubled separator as a single one.
  EXPECT_EQ(DataDirectory::File("/powerups").string(), DataDirectory::Path().string() + "/powerups");
}

TEST(DataDirectoryDeathTest, FileRefusesAnythingButOnePlainName) {
  test::TempDir dir;
  ASSERT_EQ(DataDirectory::Set(dir.Path()), std::nullopt);
  for (const char* name : {"../x", "/../x", "..", "/", "", "a/b", "a\\b", "//etc"}) {
    SCOPED_TRACE(name);
    EXPECT_DEATH(DataDirectory::File(name), "one file name");
  }
}

TEST(DataDirectoryTest, DefaultIsTheSystemsPlaceForTheGame) {
  test::TempDir dir;
  const char* old = getenv("XDG_DATA_HOME");
  // Copied because setenv may invalidate the pointer getenv gave. The variable is put back before
  // the expectations, and unset again if it was not set before.
  std::string saved = old != nullptr ? old : "";
  setenv("XDG_DATA_HOME", dir.Path().c_str(), 1);
  std::optional<fs::path> found = DataDirectory::Default();
  if (old != nullptr) {
    setenv("XDG_DATA_HOME", saved.c_str(), 1);
  } else {
    unsetenv("XDG_DATA_HOME");
  }
  EXPECT_EQ(found, dir / "Plumora" / "Plumora");
  EXPECT_TRUE(fs::is_directory(dir / "Plumora" / "Plumora"));
}

}  // namespace
}  // namespace plumora
