#pragma once
#include <charconv>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/number_text.h"

namespace plumora {

/// The three levels of a log line.
enum class LogLevel { Info, Warning, Error };

/// One captured log line.
struct LogLine {
  LogLevel level = LogLevel::Info;
  std::string text;
};

/// The captured lines, oldest first: a read-only view of the log's ring.
class LogCapture {
 public:
  class Iterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = LogLine;
    using difference_type = std::ptrdiff_t;
    using pointer = const LogLine*;
    using reference = const LogLine&;

    Iterator() = default;
    Iterator(const LogCapture* capture, std::size_t index) : capture_(capture), index_(index) {}
    const LogLine& operator*() const { return (*capture_)[index_]; }
    const LogLine* operator->() const { return &(*capture_)[index_]; }
    Iterator& operator++() {
      ++index_;
      return *this;
    }
    Iterator operator++(int) {
      Iterator before = *this;
      ++index_;
      return before;
    }
    bool operator==(const Iterator& other) const { return index_ == other.index_; }

   private:
    const LogCapture* capture_ = nullptr;
    std::size_t index_ = 0;
  };

  LogCapture(const std::vector<LogLine>& ring, std::size_t first, std::size_t count)
      : ring_(ring), first_(first), count_(count) {}

  std::size_t size() const { return count_; }
  bool empty() const { return count_ == 0; }
  const LogLine& operator[](std::size_t index) const { return ring_[(first_ + index) % ring_.size()]; }
  Iterator begin() const { return {this, 0}; }
  Iterator end() const { return {this, count_}; }

 private:
  const std::vector<LogLine>& ring_;
  std::size_t first_;
  std::size_t count_;
};

/// One piece of a log line: a text, or a number written as a stream would write it, kept in
/// the piece itself so joining a line needs no memory.
class LogPart {
 public:
  LogPart(std::string_view text) : text_(text) {}
  LogPart(const char* text) : text_(text) {}
  LogPart(const std::string& text) : text_(text) {}
  template <typename Number>
    requires(std::integral<Number> && !std::same_as<Number, bool> && !std::same_as<Number, char>)
  LogPart(Number value) : text_(digits_, std::to_chars(digits_, digits_ + sizeof digits_, value).ptr - digits_) {}
  template <std::floating_point Number>
  LogPart(Number value)  // a stream's default: six significant digits
      : text_(digits_, WriteGeneral(static_cast<double>(value), 6, digits_)) {}
  LogPart(const LogPart&) = delete;
  LogPart& operator=(const LogPart&) = delete;

  std::string_view Text() const { return text_; }

 private:
  char digits_[32] = {};
  std::string_view text_;
};

/// The game's log. Every line is echoed to stderr (unless silenced) and kept in a capture
/// that tests read. Texts are fixed strings; "{0}", "{1}" ... are filled by Format.
///
/// A line given in parts (texts and numbers) is joined straight into the capture: a line the
/// game writes during play (a ship-zone touch, a burst) then costs no allocation, since the
/// capture is a ring of lines whose texts were sized when the first line came. The capture
/// forgets old lines; the count of lines written per level never does.
class Log {
 public:
  template <typename... Parts>
  static void Info(const Parts&... parts) { Write(LogLevel::Info, {LogPart(parts)...}); }
  template <typename... Parts>
  static void Warning(const Parts&... parts) { Write(LogLevel::Warning, {LogPart(parts)...}); }
  template <typename... Parts>
  static void Error(const Parts&... parts) { Write(LogLevel::Error, {LogPart(parts)...}); }
  static void Write(LogLevel level, std::initializer_list<LogPart> parts);

  /// Replaces "{0}", "{1}", ... in `pattern` with the arguments, written as a stream would.
  template <typename... Args>
  static std::string Format(std::string_view pattern, const Args&... args);

  /// The most recent lines, oldest first (the capture keeps the last `kCaptureLimit`).
  static LogCapture Captured();
  /// True when a captured line at `level` equals `text` exactly.
  static bool Contains(LogLevel level, std::string_view text);
  /// Number of captured lines at `level` equal to `text`.
  static int Count(LogLevel level, std::string_view text);
  /// Lines written at `level` since the program started, captured or long forgotten.
  static std::uint64_t Written(LogLevel level);
  static void ClearCapture();
  /// Turns the stderr echo on or off (tests and headless runs keep stdout clean either way).
  static void SetEcho(bool echo);

  static constexpr std::size_t kCaptureLimit = 1024;
  /// Room each captured line has before a longer one needs memory of its own.
  static constexpr std::size_t kLineReserve = 128;

 private:
  static std::string FormatList(std::string_view pattern, const std::vector<std::string>& values);
};

template <typename... Args>
std::string Log::Format(std::string_view pattern, const Args&... args) {
  std::vector<std::string> values;
  values.reserve(sizeof...(Args));
  ((values.push_back((std::ostringstream{} << args).str())), ...);
  return FormatList(pattern, values);
}

}  // namespace plumora
