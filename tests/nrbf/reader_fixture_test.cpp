/*
 * Reads the reference save files through their schemas and checks the graphs that come out. The
 * first test goes from bytes to graph and back to bytes, the next two look up values and absent
 * members by name, and the last reads a sound file with the wrong schema. A read gives either a
 * graph or an error text, so each test checks the graph before it uses it.
 */
#include <gtest/gtest.h>

#include "platform/log/log.h"
#include "platform/nrbf/reader.h"
#include "platform/nrbf/writer.h"
#include "save_fixtures.h"
#include "progress/power_up_file.h"
#include "services/achievement_file.h"

namespace plumora::test {
namespace {

struct ReadCase {
  const char* fixture;
  const NrbfSchema& (*schema)();
  /// The file BinaryFormatter writes for the same graph.
  const char* canonical;
};

// Reading and writing again gives BinaryFormatter's own bytes for the graph, whatever order,
// nesting, IDs, library name or list shape the file used: the strongest check that the
// reader rebuilt the same graph, shared strings included.
TEST(NrbfReader, ReadsEveryReferenceFileIntoTheGraphItHolds) {
  // Where both names are the same, the file must come back byte for byte. The reordered, inline
  // and list files must come out as their plain counterparts instead.
  const ReadCase cases[] = {
      {"powerups_first_start.bin", &PowerUpFileSchema, "powerups_first_start.bin"},
      {"powerups_upgraded.bin", &PowerUpFileSchema, "powerups_upgraded.bin"},
      {"powerups_nulls.bin", &PowerUpFileSchema, "powerups_nulls.bin"},
      {"powerups_reordered.bin", &PowerUpFileSchema, "powerups_first_start.bin"},
      {"powerups_inline.bin", &PowerUpFileSchema, "powerups_first_start.bin"},
      {"achievements.bin", &AchievementFileSchema, "achievements.bin"},
      {"achievements_shared_ids.bin", &AchievementFileSchema, "achievements_shared_ids.bin"},
      {"achievements_list.bin", &AchievementFileSchema, "achievements.bin"},
  };
  for (const ReadCase& c : cases) {
    NrbfReadResult read = ReadNrbf(FixtureBytes(c.fixture), c.schema());
    ASSERT_TRUE(read.graph) << c.fixture << ": " << read.error;
    EXPECT_EQ(WriteNrbf(*read.graph), FixtureBytes(c.canonical)) << c.fixture;
  }
}

TEST(NrbfReader, GivesTheTablesValuesByMemberName) {
  // Both files hold the same table with its records arranged differently, so one set of expected
  // values serves for both.
  for (const char* fixture : {"powerups_first_start.bin", "powerups_reordered.bin"}) {
    NrbfReadResult read = ReadNrbf(FixtureBytes(fixture), PowerUpFileSchema());
    ASSERT_TRUE(read.graph) << read.error;
    NrbfObject root = read.graph->Root();
    EXPECT_EQ(root.ClassName(), "PowerUpData");
    std::vector<std::optional<NrbfObject>> ups = root.Objects("powerUps");
    ASSERT_EQ(ups.size(), 8u);
    const NrbfObject& recharge = *ups[3];
    EXPECT_EQ(*recharge.String("title"), "Burst Recharge Time");
    EXPECT_EQ(recharge.Int32("currentLevel"), 0);
    // The six values below belong to levels 0 to 5, and the five costs to the steps between them.
    EXPECT_EQ(recharge.Int32("maxLevel"), 5);
    EXPECT_EQ(*recharge.Singles("powerUpValues"), (std::vector<float>{30, 25, 20, 15, 10, 5}));
    EXPECT_EQ(*recharge.Int32s("cost"), (std::vector<std::int32_t>{500, 1000, 2500, 6000, 10000}));
    // An exact comparison works because a Single is stored as its four raw bytes, with no rounding
    // on the way.
    EXPECT_EQ((*ups[1]->Singles("powerUpValues"))[0], 0.2f);
    // The postfixes come back as one shared string each, as they were written.
    EXPECT_EQ(ups[1]->Value("valPostifx"), ups[4]->Value("valPostifx"));
    EXPECT_EQ(ups[0]->Value("valPostifx"), ups[3]->Value("valPostifx"));
    // Rows 0 and 3 use "sec" and rows 1 and 4 use "%". Without this line, a Value() that compared
    // equal for every row would pass.
    EXPECT_NE(ups[0]->Value("valPostifx"), ups[1]->Value("valPostifx"));
  }
}

TEST(NrbfReader, GivesAbsentElementsAndMembersAsAbsent) {
  NrbfReadResult read = ReadNrbf(FixtureBytes("powerups_nulls.bin"), PowerUpFileSchema());
  ASSERT_TRUE(read.graph) << read.error;
  std::vector<std::optional<NrbfObject>> ups = read.graph->Root().Objects("powerUps");
  ASSERT_EQ(ups.size(), 263u);
  // Three objects among 263 slots: each absent slot must keep its place, or the later objects
  // would move to lower indexes.
  for (std::size_t i = 0; i < ups.size(); ++i) EXPECT_EQ(ups[i].has_value(), i == 0 || i == 2 || i == 6) << i;
  const NrbfObject& bare = *ups[2];
  EXPECT_EQ(*bare.String("powerUpDescription"), "Ship mode frequency");
  for (const char* member : {"title", "powerUpValues", "cost", "valPostifx"}) EXPECT_TRUE(bare.IsNull(member));
  // An absent string or array comes back as a null pointer, so a caller must test it before
  // reading through it.
  EXPECT_EQ(bare.String("title"), nullptr);
  EXPECT_EQ(bare.Singles("powerUpValues"), nullptr);
}

TEST(NrbfReader, RefusesAFileOfOtherClassesAndSaysWhyToItsCaller) {
  // Emptied first, so that the check at the end sees only what this read logs.
  Log::ClearCapture();
  NrbfReadResult read = ReadNrbf(FixtureBytes("powerups_first_start.bin"), AchievementFileSchema());
  EXPECT_FALSE(read.graph);
  // The whole text is compared, byte offset included, so it also changes when the fixture's
  // leading records change or when the reader checks the class name at another point.
  EXPECT_EQ(read.error, "class \"PowerUpData\", which this file may not hold (at byte 110)");
  EXPECT_TRUE(Log::Captured().empty()) << "the caller words the refusal, once";
}

}  // namespace
}  // namespace plumora::test
