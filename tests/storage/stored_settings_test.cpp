/*
 * Runs one set of storage tests twice, on settings kept in memory and on settings kept in a SQLite
 * file, and expects the same results from both. The store is reached through static calls, so the
 * chosen backend is shared by the whole process and is picked again before each test. Values
 * travel as a variant, which lets one table of cases drive the typed setters and getters. The
 * captured log is checked too, because a refused write is reported there.
 */
#include "platform/storage/stored_settings.h"

#include <gtest/gtest.h>

#include <bit>
#include <climits>
#include <cmath>
#include <cstdint>
#include <limits>
#include <variant>
#include <vector>

#include "platform/log/log.h"
#include "support/temp_dir.h"

namespace plumora {
namespace {

enum class Backend { Memory, Sqlite };

void PrintTo(Backend backend, std::ostream* out) { *out << (backend == Backend::Memory ? "Memory" : "Sqlite"); }

class StoredSettingsTest : public testing::TestWithParam<Backend> {
 protected:
  void SetUp() override {
    // Some tests expect an empty log or an exact number of lines, so lines from an earlier test
    // have to go first.
    Log::ClearCapture();
    if (GetParam() == Backend::Sqlite) {
      // A fatal failure here keeps the test body from running, so no case runs against a backend
      // left from before.
      ASSERT_TRUE(StoredSettings::UseSqlite(dir_.Path()));
    } else {
      StoredSettings::UseMemory();
    }
  }
  // Lets go of the file before the directory is removed.
  void TearDown() override { StoredSettings::UseMemory(); }

  // A member outlives TearDown, so the directory is still there when the backend is switched.
  test::TempDir dir_;
};

// Sentinels that no case stores, so a read that falls back is told apart from a stored value.
constexpr int kNoInt = 0x5eed;
constexpr float kNoFloat = -12.25f;
const char* const kNoString = "<none>";

// What the game writes: an int, a float or a string.
using Written = std::variant<int, float, std::string>;

void Store(std::string_view key, const Written& value) {
  if (const int* number = std::get_if<int>(&value)) StoredSettings::SetInt(key, *number);
  if (const float* real = std::get_if<float>(&value)) StoredSettings::SetFloat(key, *real);
  if (const std::string* text = std::get_if<std::string>(&value)) StoredSettings::SetString(key, *text);
}

// The value under `key` read as the type `like` holds; floats by their bits, so -0 and 0 differ.
Written ReadLike(std::string_view key, const Written& like) {
  if (std::holds_alternative<int>(like)) return StoredSettings::GetInt(key, kNoInt);
  if (std::holds_alternative<float>(like)) return StoredSettings::GetFloat(key, kNoFloat);
  return StoredSettings::GetString(key, kNoString);
}

// Plain == would take -0.0f for 0.0f; their bits, 0x80000000 and 0x00000000, tell them apart. For
// the other types the variants compare the held type first, so an int never equals a string.
bool SameBits(const Written& a, const Written& b) {
  if (const float* x = std::get_if<float>(&a)) {
    const float* y = std::get_if<float>(&b);
    return y != nullptr && std::bit_cast<std::uint32_t>(*x) == std::bit_cast<std::uint32_t>(*y);
  }
  return a == b;
}

struct Case {
  std::string key;
  Written value;
};

// The floats include the smallest denormal and the lowest finite value, which a short decimal form
// would lose. "inner nul" passes its length of 3, since a conversion from a plain C string would
// end at the nul after one character. The key and value with quotes would break an SQL statement
// pasted together from text, and the last case uses an empty key.
const Case kCases[] = {
    {"currency", 0},
    {"Highscore", 987654},
    {"ID", -1},
    {"int max", INT_MAX},
    {"int min", INT_MIN},
    {"soundVolume", 1.0f},
    {"musicVolume", 0.3f},
    {"negative zero", -0.0f},
    {"tiny", std::numeric_limits<float>::denorm_min()},
    {"lowest", std::numeric_limits<float>::lowest()},
    {"infinity", std::numeric_limits<float>::infinity()},
    {"unlockedSkins", std::string("1000010")},
    {"empty", std::string()},
    {"utf-8", std::string("Größe ✓ 🐦")},
    {"inner nul", std::string("a\0b", 3)},
    {"long", std::string(100000, 'x')},
    {"it's \"quoted\"'); DROP TABLE settings; --", std::string("'); DELETE FROM settings; --")},
    {"", 5},
};

TEST_P(StoredSettingsTest, EachValueReadsBackExactlyUnderItsOwnType) {
  for (const Case& c : kCases) Store(c.key, c.value);
  // Read after all writes, so no write may have disturbed another key.
  for (const Case& c : kCases) {
    SCOPED_TRACE("key \"" + c.key + "\"");
    EXPECT_TRUE(StoredSettings::HasKey(c.key));
    EXPECT_TRUE(SameBits(ReadLike(c.key, c.value), c.value));
  }
  EXPECT_TRUE(StoredSettings::Save());
  EXPECT_TRUE(Log::Captured().empty());
}

TEST_P(StoredSettingsTest, AKeyCanBeMissingRetypedAndDeleted) {
  EXPECT_FALSE(StoredSettings::HasKey("levelIdAd"));
  EXPECT_EQ(StoredSettings::GetInt("levelIdAd", kNoInt), kNoInt);
  EXPECT_EQ(StoredSettings::GetString("levelIdAd", kNoString), kNoString);

  StoredSettings::SetInt("levelIdAd", 3);
  StoredSettings::SetInt("levelIdAd", 4);
  EXPECT_EQ(StoredSettings::GetInt("levelIdAd", kNoInt), 4);

  StoredSettings::SetString("levelIdAd", "four");
  EXPECT_EQ(StoredSettings::GetString("levelIdAd", kNoString), "four");
  EXPECT_EQ(StoredSettings::GetInt("levelIdAd", kNoInt), kNoInt) << "a word is no number";

  StoredSettings::DeleteKey("levelIdAd");
  // Deleting a key that is already gone must do nothing.
  StoredSettings::DeleteKey("levelIdAd");
  EXPECT_FALSE(StoredSettings::HasKey("levelIdAd"));
  EXPECT_EQ(StoredSettings::GetInt("levelIdAd", kNoInt), kNoInt);
}

TEST_P(StoredSettingsTest, NaNIsRefusedAndTheOldValueKept) {
  StoredSettings::SetFloat("musicVolume", 0.5f);
  StoredSettings::SetFloat("musicVolume", std::nanf(""));
  // The fallback 1.0f differs from 0.5f, so a lost value would show.
  EXPECT_EQ(StoredSettings::GetFloat("musicVolume", 1.0f), 0.5f);
  EXPECT_EQ(Log::Count(LogLevel::Error, "storage: refused to store NaN under \"musicVolume\""), 1);
}

// The game services' boards beside the settings: each keeps its best, best first, a score
// once with the day it was first reached, and boards do not trim each other.
TEST_P(StoredSettingsTest, EachBoardKeepsItsBestScoresWithTheirFirstDay) {
  // With a limit of 3, HighScore receives 12, 40, 12, 7, 25 and -5. The second 12 adds no entry
  // and leaves the day at 2025-01-01; 7 and -5 fall below the best three, which leaves 40, 25 and
  // 12.
  const StoredScore reports[] = {{"HighScore", 12, "2025-01-01"}, {"SwishHighScore", 3, "2025-01-01"},
                                 {"HighScore", 40, "2025-01-02"}, {"HighScore", 12, "2025-01-03"},
                                 {"HighScore", 7, "2025-01-03"},  {"HighScore", 25, "2025-01-04"},
                                 {"HighScore", -5, "2025-01-04"}, {"A", 1, "2025-01-05"}};
  for (const StoredScore& report : reports) StoredSettings::AddScore(report, 3);
  // Boards come in name order, so A is first although it was reported last.
  const std::vector<StoredScore> expected = {{"A", 1, "2025-01-05"},
                                             {"HighScore", 40, "2025-01-02"},
                                             {"HighScore", 25, "2025-01-04"},
                                             {"HighScore", 12, "2025-01-01"},
                                             {"SwishHighScore", 3, "2025-01-01"}};
  EXPECT_EQ(StoredSettings::Scores(), expected);
  EXPECT_TRUE(Log::Captured().empty());
}

INSTANTIATE_TEST_SUITE_P(Backends, StoredSettingsTest, testing::Values(Backend::Memory, Backend::Sqlite),
                         [](const testing::TestParamInfo<Backend>& tested) {
                           return tested.param == Backend::Memory ? "Memory" : "Sqlite";
                         });

}  // namespace
}  // namespace plumora
