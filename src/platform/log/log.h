#pragma once
#include <cstddef>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace plumora {

/// The three levels of a log line.
enum class LogLevel { Info, Warning, Error };

/// One captured log line.
struct LogLine {
  LogLevel level;
  std::string text;
};

/// The game's log. Every line is echoed to stderr (unless silenced) and kept in a capture
/// that tests read. Texts are fixed strings; "{0}", "{1}" ... are filled by Format.
class Log {
 public:
  static void Info(std::string_view text);
  static void Warning(std::string_view text);
  static void Error(std::string_view text);
  static void Write(LogLevel level, std::string_view text);

  /// Replaces "{0}", "{1}", ... in `pattern` with the arguments, written as a stream would.
  template <typename... Args>
  static std::string Format(std::string_view pattern, const Args&... args);

  /// The most recent lines, oldest first (the capture keeps the last `kCaptureLimit`).
  static const std::vector<LogLine>& Captured();
  /// True when a captured line at `level` equals `text` exactly.
  static bool Contains(LogLevel level, std::string_view text);
  /// Number of captured lines at `level` equal to `text`.
  static int Count(LogLevel level, std::string_view text);
  static void ClearCapture();
  /// Turns the stderr echo on or off (tests and headless runs keep stdout clean either way).
  static void SetEcho(bool echo);

  static constexpr std::size_t kCaptureLimit = 4096;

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
