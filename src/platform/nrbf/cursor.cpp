/*
 * Reads values from a byte span by checking with Need, copying from the current offset and then
 * moving it on, so a refused number leaves the offset at its start for Fail to report.
 */
#include "platform/nrbf/cursor.h"

#include <bit>
#include <cstring>
#include <string_view>

#include "unicode/utf8.h"

namespace plumora::nrbf {

static_assert(std::endian::native == std::endian::little, "the save format is little-endian");

void Cursor::Fail(const std::string& message) const {
  throw FormatError(message + " (at byte " + std::to_string(offset_) + ")");
}

void Cursor::Need(std::size_t count, std::size_t size, const char* what) const {
  // Dividing what is left avoids overflow in the test itself; size must not be zero. With 10 bytes
  // left and size 4, a count of 2 passes and 3 is refused.
  if (count > Remaining() / size) {
    // count and size both come from 32-bit fields, so their product fits.
    Fail(std::string(what) + " needs " + std::to_string(count * size) + " bytes but only " +
         std::to_string(Remaining()) + " are left");
  }
}

std::uint8_t Cursor::Byte() {
  Need(1, 1, "a byte");
  return bytes_[offset_++];
}

std::int32_t Cursor::Int32() {
  Need(4, 1, "an integer");
  std::int32_t value;
  // The offset may be unaligned for a 32-bit value, so the bytes are copied rather than read
  // through a cast pointer.
  std::memcpy(&value, bytes_.data() + offset_, 4);
  offset_ += 4;
  return value;
}

float Cursor::Single() {
  Need(4, 1, "a float");
  float value;
  std::memcpy(&value, bytes_.data() + offset_, 4);
  offset_ += 4;
  return value;
}

std::string Cursor::String() {
  // The length takes at most five 7-bit groups and must fit a positive 32-bit integer.
  std::uint32_t length = 0;
  for (int shift = 0;; shift += 7) {
    if (shift == 35) Fail("a string length longer than five bytes");
    std::uint8_t part = Byte();
    if (shift == 28 && part > 0x07) Fail("a string length beyond 2^31 - 1");
    // Low groups come first: bytes 0xAC 0x02 give 0x2C + (2 << 7) = 300.
    length |= static_cast<std::uint32_t>(part & 0x7F) << shift;
    if ((part & 0x80) == 0) break;
  }
  Need(length, 1, "a string");
  const std::string_view text(reinterpret_cast<const char*>(bytes_.data() + offset_), length);
  if (!IsValidUtf8(text)) Fail("a string that is not valid UTF-8");
  // Moved only after the UTF-8 check, so that error names the start of the text.
  offset_ += length;
  return std::string(text);
}

}  // namespace plumora::nrbf
