// The portable number texts stand in for floating-point to_chars and from_chars, which the
// browser build's standard library lacks: on the desktop they must agree with them exactly.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>
#include <string_view>

#include "platform/core/number_text.h"

namespace plumora {
namespace {

// The comparison uses the returned size and not a terminator, so the length is checked along with
// the characters. Negative zero, exponents on both sides and infinity are among the cases.
TEST(NumberText, WritesAsAStreamWouldWithSixDigits) {
  for (const double value : {0.0, -0.0, 1.0, -2.5, 0.1, 1.0 / 3.0, 123456.0, 1234567.0, 1e-5, 6.02e23, 1e300,
                             static_cast<double>(0.2f), std::numeric_limits<double>::infinity()}) {
    char expected[32];
    const auto end = std::to_chars(expected, expected + sizeof expected, value, std::chars_format::general, 6).ptr;
    char written[32];
    const std::size_t size = WriteGeneral(value, 6, written);
    EXPECT_EQ(std::string_view(written, size), std::string_view(expected, end - expected)) << value;
  }
}

TEST(NumberText, ShortestFloatsReadBackAsTheSameNumber) {
  // 16777217 is 2^24 + 1, which a float cannot hold, so that entry is really 16777216.
  for (const float value : {0.2f, 0.1f, 1.0f, -7.25f, 3.14159265f, 1e-30f, 3.4e38f, 16777217.0f, 0.3f}) {
    char expected[32];
    *std::to_chars(expected, expected + sizeof expected - 1, value).ptr = '\0';
    char written[32];
    WriteShortest(value, written);
    // Values are compared, not characters, so the two texts may be spelled differently as long as
    // they mean the same number.
    EXPECT_EQ(std::strtod(written, nullptr), std::strtod(expected, nullptr)) << written << " vs " << expected;
    EXPECT_EQ(std::strtof(written, nullptr), value);
  }
}

TEST(NumberText, ReadsTheNumbersOfAnAttributeAsFromChars) {
  // Reading stops at the first character that doesn't fit: "128px" gives 128 with 3 characters
  // used, and "7e" gives 7 with 1 used. "+1" is refused, as from_chars accepts no leading plus.
  for (const std::string_view text : {"128", "128px", "0 0 128 64", "-3.5,2", ".5", "1e3x", "12.", "7e", "abc", "+1",
                                      "-", ""}) {
    float expected = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), expected);
    std::size_t used = 0;
    const std::optional<float> read = ReadFloat(text, used);
    ASSERT_EQ(read.has_value(), error == std::errc()) << text;
    if (!read) continue;
    EXPECT_EQ(*read, expected) << text;
    EXPECT_EQ(used, static_cast<std::size_t>(end - text.data())) << text;
  }
}

}  // namespace
}  // namespace plumora
