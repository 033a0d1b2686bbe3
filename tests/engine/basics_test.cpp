/*
 * Checks the small shared services one at a time: transform arithmetic, random draws, log capture
 * and formatting, and the numeric colour values. Random and Log are used through static calls, so
 * their state carries over from one test to the next. Each test therefore seeds the generator or
 * clears the capture before it relies on either.
 */
#include <gtest/gtest.h>

#include <string>

#include "common/colors.h"
#include "platform/core/engine.h"
#include "platform/log/log.h"
#include "platform/random/random.h"

namespace plumora {
namespace {

void ExpectNear(Vec3 a, Vec3 b) {
  EXPECT_NEAR(a.x, b.x, 1e-5f);
  EXPECT_NEAR(a.y, b.y, 1e-5f);
  EXPECT_NEAR(a.z, b.z, 1e-5f);
}

TEST(Transforms, WorldAndLocalThroughAParentChain) {
  Engine engine;
  GameObject* parent = engine.CreateObject("parent");
  parent->transform().SetLocalPosition({2, 1, 0});
  parent->transform().SetLocalRotation(90);
  parent->transform().SetLocalScale({2, 2, 1});
  GameObject* child = engine.CreateObject("child", &parent->transform());
  child->transform().SetLocalPosition({1, 0, 0});
  // The local point (1, 0, 0) is scaled to (2, 0, 0), turned by 90 degrees to (0, 2, 0) and then
  // moved by (2, 1, 0).
  ExpectNear(child->transform().Position(), {2, 3, 0});  // rotated to +y, scaled by 2
  EXPECT_FLOAT_EQ(child->transform().Rotation(), 90);
  ExpectNear(child->transform().LossyScale(), {2, 2, 1});

  child->transform().SetPosition({0, 1, 0});
  // The same steps undone in reverse: (0, 1, 0) minus (2, 1, 0) is (-2, 0, 0), turned back it is
  // (0, 2, 0), and halved it is (0, 1, 0).
  ExpectNear(child->transform().LocalPosition(), {0, 1, 0});
  ExpectNear(parent->transform().InverseTransformPoint({0, 1, 0}), {0, 1, 0});

  // Re-parenting with the world position kept, then to the root.
  child->transform().SetParent(nullptr);
  ExpectNear(child->transform().Position(), {0, 1, 0});
  EXPECT_FLOAT_EQ(child->transform().Rotation(), 90);
  ExpectNear(child->transform().LocalScale(), {2, 2, 1});
}

TEST(RandomDraws, FollowTheRangeRules) {
  Random::Seed(7);
  bool sawLow = false;
  for (int i = 0; i < 20000; ++i) {
    int v = Random::Range(1, 4);
    ASSERT_GE(v, 1);
    ASSERT_LT(v, 4) << "the upper end of an integer draw is excluded";
    // Remembers whether the lower end ever came up, since the bounds checks alone would pass if 1
    // were never drawn.
    sawLow |= v == 1;
    float f = Random::Range(-2.0f, 2.0f);
    ASSERT_GE(f, -2.0f);
    ASSERT_LE(f, 2.0f);
  }
  EXPECT_TRUE(sawLow);
  EXPECT_EQ(Random::Range(3, 3), 3);
  // An empty or reversed integer range returns its first argument instead of failing.
  EXPECT_EQ(Random::Range(5, 2), 5);
  EXPECT_FLOAT_EQ(Random::Range(1.5f, 1.5f), 1.5f);
}

TEST(RandomDraws, SameSeedSameSequence) {
  Random::Seed(42);
  std::vector<std::uint32_t> first;
  for (int i = 0; i < 8; ++i) first.push_back(Random::Next());
  Random::Seed(42);
  for (std::uint32_t v : first) EXPECT_EQ(Random::Next(), v);
  Random::Seed(43);
  EXPECT_NE(Random::Next(), first[0]);
}

TEST(Logging, CapturesLevelsAndFillsPlaceholders) {
  Log::ClearCapture();
  Log::Error("No player found!");
  Log::Info(Log::Format("Score {0} of {1} ({0})", 12, "x"));
  EXPECT_TRUE(Log::Contains(LogLevel::Error, "No player found!"));
  EXPECT_FALSE(Log::Contains(LogLevel::Info, "No player found!"));
  EXPECT_TRUE(Log::Contains(LogLevel::Info, "Score 12 of x (12)"));
  // Three cases stay untouched: an index with no argument, a name that is not a number, and a
  // brace that is never closed.
  EXPECT_EQ(Log::Format("{9} {x} {", 1), "{9} {x} {") << "unknown placeholders stay as written";
}

TEST(Logging, TheCaptureKeepsTheNewestLinesInOrderAndJoinsParts) {
  Log::ClearCapture();
  Log::SetEcho(false);
  const int written = static_cast<int>(Log::kCaptureLimit) + 5;
  // Clearing the capture is not relied on to reset this count, so the test compares the
  // difference.
  const std::uint64_t warningsBefore = Log::Written(LogLevel::Warning);
  for (int i = 0; i < written; ++i) Log::Warning("line ", std::to_string(i));
  EXPECT_EQ(Log::Written(LogLevel::Warning) - warningsBefore, static_cast<std::uint64_t>(written))
      << "the count remembers the lines the capture forgot";
  Log::SetEcho(true);
  const LogCapture lines = Log::Captured();
  ASSERT_EQ(lines.size(), Log::kCaptureLimit);
  EXPECT_EQ(lines[0].text, "line 5") << "the oldest lines made room";
  EXPECT_EQ(lines[lines.size() - 1].text, "line " + std::to_string(written - 1));
  int expected = 5;
  for (const LogLine& line : lines) EXPECT_EQ(line.text, "line " + std::to_string(expected++));
  Log::Info("burst ", 37.5f, " after ", 12, " flaps, ", 1.0 / 3);
  EXPECT_TRUE(Log::Contains(LogLevel::Info, "burst 37.5 after 12 flaps, 0.333333")) << "numbers read as a stream writes them";
  const std::string longLine(3 * Log::kLineReserve, 'x');
  Log::Info("long: ", longLine);
  EXPECT_TRUE(Log::Contains(LogLevel::Info, "long: " + longLine)) << "a line longer than its room is kept whole";
}

TEST(SharedTypes, ColorValuesAreFixed) {
  // The numbers are spelled out so that reordering the enumerators fails here.
  EXPECT_EQ(static_cast<int>(Colors::Pink), 0);
  EXPECT_EQ(static_cast<int>(Colors::LightBlue), 1);
  EXPECT_EQ(static_cast<int>(Colors::Purple), 2);
  EXPECT_EQ(static_cast<int>(Colors::Yellow), 3);
}

}  // namespace
}  // namespace plumora
