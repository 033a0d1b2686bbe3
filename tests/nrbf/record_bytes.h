/*
 * Appends raw values and whole records to one byte vector, and each call returns the builder so
 * that a stream reads as a chain. It checks no counts, IDs or order, which is how tests can write
 * broken streams.
 */
#pragma once
// Builds MS-NRBF bytes record by record, for streams no writer of ours would produce.
#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

namespace plumora::test {

class RecordBytes {
 public:
  RecordBytes& Byte(std::uint8_t value) {
    bytes.push_back(value);
    return *this;
  }
  RecordBytes& Int32(std::int32_t value) {
    std::uint8_t raw[4];
    std::memcpy(raw, &value, 4);
    bytes.insert(bytes.end(), raw, raw + 4);
    return *this;
  }
  RecordBytes& Single(float value) {
    std::uint8_t raw[4];
    std::memcpy(raw, &value, 4);
    bytes.insert(bytes.end(), raw, raw + 4);
    return *this;
  }
  /// A LengthPrefixedString of the bytes of `text`, whatever they are.
  RecordBytes& String(std::string_view text) {
    // The length goes out in groups of seven bits, lowest first, with the high bit set while more
    // follow: 200 becomes 0xC8 0x01. An empty text still writes one zero byte.
    std::size_t length = text.size();
    do {
      std::uint8_t part = length & 0x7F;
      length >>= 7;
      Byte(length ? (part | 0x80) : part);
    } while (length);
    bytes.insert(bytes.end(), text.begin(), text.end());
    return *this;
  }
  // The two numbers after the header ID of -1 are the format version, 1.0.
  RecordBytes& Header(std::int32_t rootId = 1) { return Byte(0).Int32(rootId).Int32(-1).Int32(1).Int32(0); }
  RecordBytes& Library(std::int32_t id = 2) { return Byte(12).Int32(id).String("Any.Library, Version=9.9.9.9"); }
  RecordBytes& Reference(std::int32_t id) { return Byte(9).Int32(id); }
  RecordBytes& Null() { return Byte(10); }
  RecordBytes& Text(std::int32_t id, std::string_view text) { return Byte(6).Int32(id).String(text); }
  RecordBytes& End() { return Byte(11); }

  std::vector<std::uint8_t> bytes;
};

}  // namespace plumora::test
