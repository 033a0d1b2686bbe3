#include "platform/log/log.h"

#include <cstdio>
#include <cstdlib>

#include "platform/log/assert.h"

namespace plumora {
namespace {

struct LogState {
  std::vector<LogLine> lines;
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

void Log::Info(std::string_view text) { Write(LogLevel::Info, text); }
void Log::Warning(std::string_view text) { Write(LogLevel::Warning, text); }
void Log::Error(std::string_view text) { Write(LogLevel::Error, text); }

void Log::Write(LogLevel level, std::string_view text) {
  LogState& state = State();
  if (state.echo) {
    std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(text.size()), text.data());
  }
  // A game that logs every frame must not grow without bound: drop the oldest half.
  if (state.lines.size() >= kCaptureLimit) {
    state.lines.erase(state.lines.begin(), state.lines.begin() + kCaptureLimit / 2);
  }
  state.lines.push_back({level, std::string(text)});
}

const std::vector<LogLine>& Log::Captured() { return State().lines; }

bool Log::Contains(LogLevel level, std::string_view text) { return Count(level, text) > 0; }

int Log::Count(LogLevel level, std::string_view text) {
  int count = 0;
  for (const LogLine& line : State().lines) {
    if (line.level == level && line.text == text) ++count;
  }
  return count;
}

void Log::ClearCapture() { State().lines.clear(); }
void Log::SetEcho(bool echo) { State().echo = echo; }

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
