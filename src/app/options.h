#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <variant>

#include "platform/ads/local_ad_service.h"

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
  /// Simulated frames per second of a headless run, and of a windowed one that plays or
  /// records a script (a windowed game otherwise follows the display).
  double fps = 60;
  /// An input script to play.
  std::optional<std::string> input;
  /// Where to write the player's session as an input script (windowed runs).
  std::optional<std::string> record;
  /// Where to write the screen dump at the end of the run.
  std::optional<std::string> dumpUi;
  /// What the desktop's ad service has: ads, none, or ads that fail to show.
  AdSupply ads = AdSupply::Ready;
  /// The online score board's base address for this run, over the configuration file's.
  std::optional<std::string> scoreboard;
  /// Adds the longest frame's wall time (headless runs), the start's phases, the last drawn
  /// frame's draw calls and the peak memory to the JSON line.
  bool stats = false;
  /// Headless frames come no faster than `fps`, as a screen's do: for runs that wait on the
  /// world outside (the online score board), so a script's waits are waits in real time.
  bool realtime = false;
  /// Whether the game services can be reached (--native online|offline): offline, signing in
  /// fails.
  bool nativeOnline = true;
};

/// Either options to run with, or an exit: a code and the one line to print.
struct CommandLineExit {
  int code;
  std::string message;  // on stderr for code != 0, stdout for --help
};

/// Reads the command line. Bad flags and values give exit code 2 with one clear line.
std::variant<Options, CommandLineExit> ParseCommandLine(int argc, const char* const* argv);

}  // namespace plumora
