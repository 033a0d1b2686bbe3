#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>

#include "platform/nrbf/writer.h"
#include "record_bytes.h"
#include "save_fixtures.h"
#include "progress/save_file_library.h"
#include "services/achievement_file.h"

namespace plumora::test {
namespace {

struct WriterCase {
  const char* fixture;
  std::function<NrbfGraph()> build;
};

TEST(NrbfWriter, BytesEqualBinaryFormattersForTheSameGraph) {
  const WriterCase cases[] = {
      {"powerups_first_start.bin", [] { return PowerUpTable(); }},
      {"powerups_upgraded.bin", [] { return PowerUpTable(kUpgradedLevels); }},
      {"powerups_nulls.bin", [] { return PowerUpTableWithNulls(); }},
      {"achievements.bin", [] { return AchievementList(); }},
      {"achievements_shared_ids.bin", [] { return AchievementsSharingIds(); }},
  };
  for (const WriterCase& c : cases) {
    std::vector<std::uint8_t> expected = FixtureBytes(c.fixture);
    ASSERT_FALSE(expected.empty()) << c.fixture;
    EXPECT_EQ(WriteNrbf(c.build()), expected) << c.fixture;
  }
}

/// True when the pieces occur in `bytes` in this order, without overlapping.
bool InOrder(const std::vector<std::uint8_t>& bytes, const std::vector<std::vector<std::uint8_t>>& pieces) {
  auto at = bytes.begin();
  for (const auto& piece : pieces) {
    at = std::search(at, bytes.end(), piece.begin(), piece.end());
    if (at == bytes.end()) return false;
    at += static_cast<std::ptrdiff_t>(piece.size());
  }
  return true;
}

// The power-up file's record sequence, pinned independently of the reference files: the
// header, the library as object 2, the root, the array of eight references, the first record
// with its metadata and the other seven by metadata ID, then the sixteen arrays.
TEST(NrbfWriter, FirstStartTableHasTheFilesRecordSequence) {
  std::vector<std::uint8_t> bytes = WriteNrbf(PowerUpTable());
  std::vector<std::vector<std::uint8_t>> pieces;
  pieces.push_back(RecordBytes().Header(1).Byte(12).Int32(2).String(kSaveFileLibrary).bytes);
  pieces.push_back(RecordBytes().Byte(5).Int32(1).String("PowerUpData").Int32(1).String("powerUps")
                       .Byte(4).String("PowerUp[]").Int32(2).Int32(2).Reference(3).bytes);
  RecordBytes array;
  array.Byte(7).Int32(3).Byte(0).Int32(1).Int32(8).Byte(4).String("PowerUp").Int32(2);
  for (std::int32_t id = 4; id <= 11; ++id) array.Reference(id);
  pieces.push_back(array.bytes);
  pieces.push_back(RecordBytes().Byte(5).Int32(4).String("PowerUp").Int32(7).bytes);
  pieces.push_back(RecordBytes().Byte(1).Byte(1).Byte(0).Byte(0).Byte(7).Byte(7).Byte(1)
                       .Byte(8).Byte(8).Byte(11).Byte(8).Int32(2).bytes);
  // IDs from 12 on: description, title, values, costs, postfix. A postfix written before is
  // referred to, and the look-up still spends a number, as BinaryFormatter's does.
  const char* postfixes[] = {"sec", "%", "POW", "sec", "%", "%", "%", "Falps"};
  const std::int32_t lengths[] = {3, 3, 3, 6, 4, 4, 3, 4};
  std::map<std::string, std::int32_t> postfixIds;
  std::vector<std::int32_t> arrayIds;
  std::int32_t next = 12;
  for (std::int32_t i = 0; i < 8; ++i) {
    if (i > 0) pieces.push_back(RecordBytes().Byte(1).Int32(4 + i).Int32(4).bytes);
    next += 2;  // the description and the title, whose bytes the reference files pin
    arrayIds.push_back(next);
    arrayIds.push_back(next + 1);
    RecordBytes tail;
    tail.Reference(next).Reference(next + 1);
    next += 2;
    auto [shared, isNew] = postfixIds.emplace(postfixes[i], next);
    if (isNew) {
      tail.Text(next, postfixes[i]);
    } else {
      tail.Reference(shared->second);
    }
    ++next;
    pieces.push_back(tail.bytes);
  }
  for (std::int32_t i = 0; i < 8; ++i) {
    pieces.push_back(RecordBytes().Byte(15).Int32(arrayIds[2 * i]).Int32(lengths[i]).Byte(11).bytes);
    pieces.push_back(RecordBytes().Byte(15).Int32(arrayIds[2 * i + 1]).Int32(lengths[i] - 1).Byte(8).bytes);
  }
  EXPECT_TRUE(InOrder(bytes, pieces));
  EXPECT_EQ(bytes.back(), 11);
}

}  // namespace
}  // namespace plumora::test
