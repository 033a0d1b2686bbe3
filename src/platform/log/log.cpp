/*
 * Joins each log line from its parts into a fixed ring of reused strings, echoes it to stderr and
 * lets callers search what the ring still holds. Writing moves the ring's window forward and the
 * capture queries read that window, while the per-level totals are kept apart and survive both
 * overwriting and clearing. Placeholder filling and the assertion message use none of that state.
 */
#include "platform/log/log.h"

#include <cstdio>
#include <cstdlib>

#include "platform/log/assert.h"

namespace plumora {
namespace {

struct LogState {
  /// `kCaptureLimit` lines once the first line came; `count` of them from `first` on hold
  /// the capture.
  std::vector<LogLine> ring;
  std::size_t first = 0;
  std::size_t count = 0;
  // Indexed by the numeric value of LogLevel, so a fourth level needs a fourth slot here.
  std::uint64_t written[3] = {};
  bool echo = true;
};

LogState& State() {
  static LogState state;
  return state;
}

const char* LevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
  }
  return "?";
}

}  // namespace

void Log::Write(LogLevel level, std::initializer_list<LogPart> parts) {
  LogState& state = State();
  if (state.ring.empty()) {
    state.ring.resize(kCaptureLimit);
    for (LogLine& line : state.ring) line.text.reserve(kLineReserve);
  }
  // A game that logs every frame must not grow without bound: the oldest line makes room.
  const std::size_t slot = (state.first + state.count) % kCaptureLimit;
  // In a full ring `slot` is the oldest line's place: with `first` 5 and `count` 1024, (5 + 1024)
  // % 1024 is 5, so that line is overwritten and `first` becomes 6.
  if (state.count == kCaptureLimit) {
    state.first = (state.first + 1) % kCaptureLimit;
  } else {
    ++state.count;
  }
  ++state.written[static_cast<int>(level)];
  LogLine& line = state.ring[slot];
  line.level = level;
  line.text.clear();
  for (const LogPart& part : parts) line.text += part.Text();
  if (state.echo) {
    std::fprintf(stderr, "[%s] %s\n", LevelName(level), line.text.c_str());
  }
}

// The view refers to the ring but copies `first` and `count`, so a later Write can change what it
// shows; take a new one after writing.
LogCapture Log::Captured() {
  const LogState& state = State();
  return {state.ring, state.first, state.count};
}

bool Log::Contains(LogLevel level, std::string_view text) { return Count(level, text) > 0; }

int Log::Count(LogLevel level, std::string_view text) {
  int count = 0;
  for (const LogLine& line : Captured()) {
    if (line.level == level && line.text == text) ++count;
  }
  return count;
}

std::uint64_t Log::Written(LogLevel level) { return State().written[static_cast<int>(level)]; }

void Log::ClearCapture() {
  State().first = 0;
  State().count = 0;
}
void Log::SetEcho(bool echo) { State().echo = echo; }

// Works in one pass, so braces inside an inserted value are not expanded. A brace without a usable
// index stays as text: with the single value "a", "{0} {1} {}" becomes "a {1} {}".
std::string Log::FormatList(std::string_view pattern, const std::vector<std::string>& values) {
  std::string out;
  out.reserve(pattern.size());
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] == '{') {
      std::size_t close = pattern.find('}', i);
      if (close != std::string_view::npos && close > i + 1) {
        std::string_view digits = pattern.substr(i + 1, close - i - 1);
        bool numeric = digits.find_first_not_of("0123456789") == std::string_view::npos;
        if (numeric) {
          std::size_t index = std::strtoul(std::string(digits).c_str(), nullptr, 10);
          if (index < values.size()) {
            out += values[index];
            i = close;
            continue;
          }
        }
      }
    }
    out += pattern[i];
  }
  return out;
}

namespace detail {
void AssertFailed(const char* condition, const char* message, const char* file, int line) {
  std::fprintf(stderr, "%s:%d: assertion failed: %s\n  %s\n", file, line, condition, message);
  std::abort();
}
}  // namespace detail

}  // namespace plumora
