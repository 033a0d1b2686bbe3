#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <variant>

namespace plumora {

/// What the command line asked for.
struct Options {
  bool headless = false;
  /// Frames to run; without it a windowed game runs until closed. Headless runs need it.
  std::optional<int> frames;
  std::optional<std::string> scene;
  /// The random seed; headless runs default to 1 so they repeat exactly.
  std::optional<std::uint64_t> seed;
  bool autopilot = false;
  std::optional<std::string> dataDir;
  std::optional<std::string> screenshot;
  /// Frame whose picture the screenshot keeps (default: the last frame).
  std::optional<int> atFrame;
  /// Simulated frames per second of a headless run (a windowed run follows the display).
  double fps = 60;
};

/// Either options to run with, or an exit: a code and the one line to print.
struct CommandLineExit {
  int code;
  std::string message;  // on stderr for code != 0, stdout for --help
};

/// Reads the command line. Bad flags and values give exit code 2 with one clear line.
std::variant<Options, CommandLineExit> ParseCommandLine(int argc, const char* const* argv);

}  // namespace plumora
