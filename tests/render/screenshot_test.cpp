/*
 * Runs the program headless as a separate process and checks that the screenshot it leaves is a
 * PNG of 1080 by 1920 pixels. The checks cover the header bytes, not the image content.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <vector>

#include "support/run_process.h"
#include "support/temp_dir.h"

namespace plumora::test {
namespace {

// Binary mode keeps the signature's line-end bytes unchanged. A file that cannot be opened gives
// an empty vector, which the size check catches.
std::vector<unsigned char> ReadAll(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// PNG stores the highest byte first, so 00 00 04 38 reads as 1080. The caller must make sure that
// at + 3 is inside the vector.
std::uint32_t BigEndian(const std::vector<unsigned char>& bytes, std::size_t at) {
  return (std::uint32_t{bytes[at]} << 24) | (std::uint32_t{bytes[at + 1]} << 16) | (std::uint32_t{bytes[at + 2]} << 8) |
         std::uint32_t{bytes[at + 3]};
}

TEST(Screenshots, AHeadlessRunWritesAPortraitPng) {
  TempDir dir;
  const auto shot = dir / "shot.png";
  const ProcessResult run =
      RunProcess(PLUMORA_BINARY, {"--headless", "--frames", "30", "--at-frame", "20", "--screenshot", shot.string(),
                                  "--data-dir", dir.Path().string()});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const std::vector<unsigned char> png = ReadAll(shot);
  // The 8-byte signature and the 25-byte IHDR chunk make 33 bytes, so the fixed offsets below stay
  // in range.
  ASSERT_GT(png.size(), 33u);
  const std::array<unsigned char, 8> signature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  EXPECT_TRUE(std::equal(signature.begin(), signature.end(), png.begin()));
  EXPECT_EQ(std::string(png.begin() + 12, png.begin() + 16), "IHDR");
  EXPECT_EQ(BigEndian(png, 16), 1080u);
  EXPECT_EQ(BigEndian(png, 20), 1920u);
}

}  // namespace
}  // namespace plumora::test
