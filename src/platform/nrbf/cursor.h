#pragma once
// Bounded little-endian reading of one save file. Every read checks what is left, so a
// length in the file can never make the reader look or allocate past its end.
#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>

namespace plumora::nrbf {

/// Why a file is refused; thrown inside the reader only and turned into its error text.
class FormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// A read position in a byte span.
class Cursor {
 public:
  explicit Cursor(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

  std::size_t Offset() const { return offset_; }
  std::size_t Remaining() const { return bytes_.size() - offset_; }
  /// Refuses the file unless `count` items of `size` bytes each are still ahead.
  void Need(std::size_t count, std::size_t size, const char* what) const;
  /// Stops reading with `message`, naming the offset where the problem was found.
  [[noreturn]] void Fail(const std::string& message) const;

  std::uint8_t Byte();
  std::int32_t Int32();
  float Single();
  /// A LengthPrefixedString: a 7-bit variable-length byte count, then UTF-8 text.
  std::string String();

 private:
  std::span<const std::uint8_t> bytes_;
  std::size_t offset_ = 0;
};

}  // namespace plumora::nrbf
