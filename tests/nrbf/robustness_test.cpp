// Damaged files: every truncation and a few hundred byte changes of each reference file are
// refused or read into a graph that writes and reads again. Never a crash or a hang (these
// also run under the address and undefined-behaviour sanitisers).
#include <gtest/gtest.h>

#include <random>

#include "platform/log/log.h"
#include "platform/nrbf/reader.h"
#include "platform/nrbf/writer.h"
#include "save_fixtures.h"
#include "progress/power_up_file.h"
#include "services/achievement_file.h"

namespace plumora::test {
namespace {

struct FixtureCase {
  const char* name;
  const NrbfSchema& (*schema)();
};

constexpr FixtureCase kFixtures[] = {
    {"powerups_first_start.bin", &PowerUpFileSchema}, {"powerups_upgraded.bin", &PowerUpFileSchema},
    {"powerups_nulls.bin", &PowerUpFileSchema},       {"powerups_reordered.bin", &PowerUpFileSchema},
    {"powerups_inline.bin", &PowerUpFileSchema},      {"achievements.bin", &AchievementFileSchema},
    {"achievements_shared_ids.bin", &AchievementFileSchema}, {"achievements_list.bin", &AchievementFileSchema},
};

class NrbfRobustness : public testing::Test {
 protected:
  void SetUp() override { Log::SetEcho(false); }
  void TearDown() override { Log::SetEcho(true); }
};

TEST_F(NrbfRobustness, RefusesEveryTruncation) {
  for (const FixtureCase& fixture : kFixtures) {
    std::vector<std::uint8_t> bytes = FixtureBytes(fixture.name);
    ASSERT_FALSE(bytes.empty()) << fixture.name;
    for (std::size_t length = 0; length < bytes.size(); ++length) {
      NrbfReadResult read = ReadNrbf(std::span(bytes).first(length), fixture.schema());
      EXPECT_FALSE(read.graph) << fixture.name << " cut to " << length;
      EXPECT_FALSE(read.error.empty()) << fixture.name << " cut to " << length;
    }
  }
}

TEST_F(NrbfRobustness, ChangedBytesAreRefusedOrReadIntoAWritableGraph) {
  std::mt19937 random(20240611);  // mt19937 is specified exactly, so every run changes the same bytes
  int refused = 0;
  int read = 0;
  for (const FixtureCase& fixture : kFixtures) {
    const std::vector<std::uint8_t> original = FixtureBytes(fixture.name);
    for (int round = 0; round < 60; ++round) {
      std::vector<std::uint8_t> bytes = original;
      int changes = 1 + static_cast<int>(random() % 3);
      for (int c = 0; c < changes; ++c) {
        bytes[random() % bytes.size()] = static_cast<std::uint8_t>(random());
      }
      NrbfReadResult result = ReadNrbf(bytes, fixture.schema());
      if (!result.graph) {
        EXPECT_FALSE(result.error.empty());
        ++refused;
        continue;
      }
      ++read;
      NrbfReadResult again = ReadNrbf(WriteNrbf(*result.graph), fixture.schema());
      EXPECT_TRUE(again.graph) << fixture.name << " round " << round << ": " << again.error;
    }
  }
  // Both outcomes occur: changed text or numbers still read, changed structure does not.
  EXPECT_GT(refused, 0);
  EXPECT_GT(read, 0);
}

}  // namespace
}  // namespace plumora::test
