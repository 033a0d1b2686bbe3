#pragma once
// A picture the game wrote (a screenshot), read back for tests that look at what was drawn.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace plumora::test {

/// One pixel, 0 to 255 a channel.
struct Pixel {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  std::uint8_t a = 0;

  bool operator==(const Pixel&) const = default;
  /// Perceived brightness, 0 to 255.
  float Luma() const { return 0.299f * r + 0.587f * g + 0.114f * b; }
};

/// The pixels of a PNG, rows from the top.
struct Picture {
  int width = 0;
  int height = 0;
  std::vector<Pixel> pixels;

  const Pixel& At(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
};

/// The picture in `file`; nothing (a test failure) when it cannot be read.
std::optional<Picture> ReadPicture(const std::filesystem::path& file);

}  // namespace plumora::test
