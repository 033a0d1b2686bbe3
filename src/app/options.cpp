/*
 * Turns the argument vector into either an Options value or a CommandLineExit with a code and a
 * message. CLI11 fills the fields while validators refuse malformed single values; after a
 * successful parse, Check looks at combinations of flags, output paths and the score board
 * address. Check relies on that order, since it compares numbers without testing their ranges
 * again. Both stages report a mistake with the same exit code and a message that starts with the
 * program's name.
 */
#include "app/options.h"

#include <CLI/CLI.hpp>

#include <charconv>
#include <cmath>
#include <filesystem>
#include <map>
#include <vector>

#include "services/scoreboard_config.h"

namespace plumora {

namespace {
constexpr int kUsageError = 2;

// Trailing newlines and blanks go first, so they do not turn into blanks at the end: "a\nb\n"
// becomes "a b".
std::string OneLine(std::string text) {
  while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.pop_back();
  for (char& c : text) {
    if (c == '\n') c = ' ';
  }
  return text;
}

// A count of frames: a whole number of at least 1, said plainly when it is not.
const CLI::Validator kWholeCount(
    [](std::string& text) -> std::string {
      std::size_t used = 0;
      long value = 0;
      try {
        value = std::stol(text, &used);
      } catch (const std::exception&) {
        // std::stol throws when there are no digits or the number overflows a long; a count of 0
        // makes the next test refuse both.
        used = 0;
      }
      // std::stol stops at the first character it cannot use, so "12x" leaves used at 2 of 3
      // characters and is refused.
      if (used != text.size() || used == 0) return "'" + text + "' is not a whole number";
      // The upper bound also keeps the value within the int that Options stores.
      if (value < 1 || value > 100000000) return "'" + text + "' must be between 1 and 100000000";
      return {};
    },
    "COUNT");

// A number that can be used as one: NaN would freeze the run and infinity end it at once, and
// CLI11's range check lets both through (NaN compares false to every bound).
const CLI::Validator kFiniteNumber(
    [](std::string& text) -> std::string {
      try {
        std::size_t used = 0;
        // std::stod reads "nan" and "inf" as numbers, so isfinite has to refuse them; the length
        // test refuses "60fps". Text it cannot convert throws and falls through to the same
        // message.
        if (std::isfinite(std::stod(text, &used)) && used == text.size()) return {};
      } catch (const std::exception&) {
      }
      return "'" + text + "' is not a finite number";
    },
    "NUMBER");

// A seed is any 64-bit pattern, written in decimal: a minus sign or a number past 64 bits is a
// mistake, not a seed (the standard conversion would take both as 2^64 - 1).
const CLI::Validator kSeed(
    [](std::string& text) -> std::string {
      std::uint64_t seed = 0;
      // Unlike std::stol, from_chars skips no leading blanks, and it reports overflow as an error.
      // The end test refuses trailing text such as "12a".
      auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seed);
      if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        return "'" + text + "' is not a whole number from 0 to 18446744073709551615";
      }
      return {};
    },
    "SEED");

const std::map<std::string, AdSupply> kAdSupplies{
    {"ready", AdSupply::Ready}, {"none", AdSupply::None}, {"fail", AdSupply::Fail}};

// Refuses an unknown word before the --ads callback looks it up with at(), which would throw
// std::out_of_range.
const CLI::Validator kAdSupply(
    [](std::string& text) -> std::string {
      return kAdSupplies.contains(text) ? std::string() : "'" + text + "' must be ready, none or fail";
    },
    "SUPPLY");

// A file the run writes: in a directory that exists, with `extension` (if any) on its name.
std::optional<std::string> CheckOutput(const char* flag, const std::string& path, const char* extension = "") {
  const std::filesystem::path file(path);
  // The comparison is exact, so "shot.PNG" does not pass for ".png". An empty extension skips the
  // test.
  if (*extension != '\0' && file.extension() != extension) {
    return std::string(flag) + ": '" + path + "' must name a " + extension + " file";
  }
  // A bare file name has no parent path and is checked against the current directory.
  const std::filesystem::path dir = file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
  std::error_code ec;
  // With an error_code the call does not throw; a path that cannot be examined counts as a missing
  // directory.
  if (!std::filesystem::is_directory(dir, ec)) {
    return std::string(flag) + ": directory '" + dir.string() + "' does not exist";
  }
  return std::nullopt;
}

// Returns the first problem found, or nothing when the options fit together. Conflicts between
// flags are tested before the file system is touched.
std::optional<std::string> Check(const Options& o) {
  if (o.headless && !o.frames) return "--headless needs --frames N (how many frames to run)";
  if (o.atFrame && !o.screenshot) return "--at-frame needs --screenshot FILE.png";
  if (o.realtime && !o.headless) return "--realtime paces a headless run; a window keeps its display's pace";
  // Needs both numbers, as a window may run without a frame limit. Equal values pass: frame 300 of
  // 300 is the last one.
  if (o.atFrame && o.frames && *o.atFrame > *o.frames) {
    return "--at-frame " + std::to_string(*o.atFrame) + " is after the last frame (" + std::to_string(*o.frames) + ")";
  }
  if (o.record && o.headless) return "--record writes down a player's session in a window; a headless run has no player";
  if (o.record && (o.input || o.autopilot)) return "--record takes the player's own input only, not --input or --autopilot";
  if (o.screenshot) {
    if (auto problem = CheckOutput("--screenshot", *o.screenshot, ".png")) return problem;
  }
  if (o.dumpUi) {
    if (auto problem = CheckOutput("--dump-ui", *o.dumpUi, ".json")) return problem;
  }
  if (o.record) {
    if (auto problem = CheckOutput("--record", *o.record)) return problem;
  }
  if (o.scoreboard) {
    if (auto why = CheckBaseUrl(*o.scoreboard)) return "--scoreboard: '" + *o.scoreboard + "' " + *why;
  }
  return std::nullopt;
}
}  // namespace

std::variant<Options, CommandLineExit> ParseCommandLine(int argc, const char* const* argv) {
  // The flags below bind to the fields of this object by reference, so it has to live until
  // parse() is done. A flag that is not given leaves its field at the default, or its optional
  // empty, which is what Check tests.
  Options o;
  CLI::App app{"Plumora: a bird, four colours and a sky full of rings.", "plumora"};
  app.add_flag("--headless", o.headless, "Run without a display and print one JSON line");
  app.add_option("--frames", o.frames, "Frames to run, then quit")->check(kWholeCount);
  app.add_option("--scene", o.scene, "Scene to start in");
  app.add_option("--seed", o.seed, "Random seed (headless runs default to 1)")->check(kSeed);
  app.add_flag("--autopilot", o.autopilot, "Let the autopilot play");
  app.add_option("--data-dir", o.dataDir, "Directory for settings and save files");
  app.add_option("--screenshot", o.screenshot, "Write the picture of a frame to FILE.png");
  app.add_option("--at-frame", o.atFrame, "Frame to take the screenshot at (default: the last)")
      ->check(kWholeCount);
  // The lower bound of 1 also keeps the frame length, 1.0 / fps in RunWindowed, finite.
  app.add_option("--fps", o.fps, "Frames per second of a headless run, or of a window that plays or records a script")
      ->check(kFiniteNumber)
      ->check(CLI::Range(1.0, 1000.0));
  app.add_option("--input", o.input, "Play the input script SCRIPT (see the README)");
  app.add_option("--record", o.record, "Write the session in the window as an input script");
  app.add_option("--dump-ui", o.dumpUi, "Write the visible widgets at the end of the run to FILE.json");
  app.add_option_function<std::string>(
         "--ads", [&o](const std::string& text) { o.ads = kAdSupplies.at(text); },
         "The desktop ad service has videos (ready), none ready (none), or fails every show (fail)")
      ->check(kAdSupply)
      ->option_text("ready|none|fail");
  app.add_option("--scoreboard", o.scoreboard, "Talk to the online score board at URL in this run");
  app.add_flag("--stats", o.stats,
               "Add the longest frame, the start's phases, the drawn frame's cost and the peak memory to the JSON line");
  app.add_flag("--realtime", o.realtime, "Run headless frames no faster than --fps, as on a screen");
  std::string native = "online";
  app.add_option("--native", native, "Whether the game services can be reached: online (default) or offline")
      ->check(CLI::IsMember({"online", "offline"}));
  // CallForHelp derives from ParseError, so its handler must come first; otherwise --help would
  // end as a usage error.
  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    return CommandLineExit{0, app.help()};
  } catch (const CLI::ParseError& e) {
    return CommandLineExit{kUsageError, "plumora: " + OneLine(e.what()) + " (see --help)"};
  }
  // IsMember has let through only the two spellings, so anything but "online" means offline.
  o.nativeOnline = native == "online";
  if (auto problem = Check(o)) return CommandLineExit{kUsageError, "plumora: " + *problem};
  return o;
}

}  // namespace plumora
