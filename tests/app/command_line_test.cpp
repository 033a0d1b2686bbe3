/*
 * Checks the game's command line at two levels: ParseCommandLine called in the test process, and
 * the built binary run as a child process. The parser returns either Options or a CommandLineExit
 * with a code and a message, and the first tests look at which of the two came back. The
 * HeadlessRun tests start the binary and read its exit code, its standard output, which holds one
 * JSON line on success, and its standard error. Each of them uses its own temporary directory, so
 * runs share no saved data.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "app/options.h"
#include "support/run_process.h"
#include "support/temp_dir.h"

namespace plumora {
namespace {

using test::RunProcess;

struct BadLine {
  // The arguments after the program name, which the test puts in front itself.
  std::vector<std::string> args;
  // A part of the expected message, not the whole: the test searches for it, so a case may give
  // just the words that matter.
  std::string message;
};

class BadCommandLines : public ::testing::TestWithParam<BadLine> {};

TEST_P(BadCommandLines, GiveOneClearLineAndExitTwo) {
  std::vector<const char*> argv{"plumora"};
  // The pointers refer to the strings inside the test parameter, which outlive the parse; a copy
  // of each string made in this loop would leave them dangling.
  for (const std::string& a : GetParam().args) argv.push_back(a.c_str());
  auto parsed = ParseCommandLine(static_cast<int>(argv.size()), argv.data());
  // An assertion that ends the test, because std::get below throws when the variant holds Options.
  ASSERT_TRUE(std::holds_alternative<CommandLineExit>(parsed));
  const auto& exit = std::get<CommandLineExit>(parsed);
  EXPECT_EQ(exit.code, 2);
  EXPECT_EQ(exit.message.find('\n'), std::string::npos);
  EXPECT_NE(exit.message.find(GetParam().message), std::string::npos) << exit.message;
}

// Several cases sit just outside a limit: 0 frames where 1 is the least, frame 9 of a 5-frame run,
// and seed 18446744073709551616, which is 2^64 and one more than the largest seed. Others pair
// options that exclude or need one another, where each option alone would be well formed.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadCommandLines,
    ::testing::Values(BadLine{{"--frames", "abc"}, "--frames: 'abc' is not a whole number"},
                      BadLine{{"--frames", "0"}, "must be between 1"},
                      BadLine{{"--headless"}, "--headless needs --frames"},
                      BadLine{{"--fps", "0", "--frames", "3"}, "--fps"},
                      BadLine{{"--frames", "5", "--screenshot", "a.png", "--at-frame", "9"}, "after the last frame"},
                      BadLine{{"--frames", "5", "--screenshot", "a.bmp"}, "must name a .png file"},
                      BadLine{{"--frames", "5", "--screenshot", "/no/such/dir/a.png"}, "does not exist"},
                      BadLine{{"--at-frame", "2", "--frames", "5"}, "--at-frame needs --screenshot"},
                      BadLine{{"--headless", "--frames", "5", "--record", "s.txt"}, "a headless run has no player"},
                      BadLine{{"--record", "s.txt", "--input", "t.txt"}, "not --input or --autopilot"},
                      BadLine{{"--record", "/no/such/dir/s.txt"}, "--record: directory '/no/such/dir' does not exist"},
                      BadLine{{"--frames", "5", "--dump-ui", "ui.txt"}, "--dump-ui: 'ui.txt' must name a .json file"},
                      BadLine{{"--bogus"}, "--bogus"},
                      BadLine{{"--fps", "nan", "--frames", "3"}, "--fps: 'nan' is not a finite number"},
                      BadLine{{"--fps", "inf", "--frames", "3"}, "--fps: 'inf' is not a finite number"},
                      BadLine{{"--fps", "-infinity", "--frames", "3"}, "--fps: '-infinity' is not a finite number"},
                      BadLine{{"--seed", "-1"}, "--seed: '-1' is not a whole number from 0 to 18446744073709551615"},
                      BadLine{{"--seed", "18446744073709551616"}, "--seed: '18446744073709551616' is not a whole"},
                      BadLine{{"--seed", "0x10"}, "--seed: '0x10' is not a whole"},
                      BadLine{{"--ads", "Ready"}, "--ads: 'Ready' must be ready, none or fail"},
                      BadLine{{"--scoreboard", "ftp://127.0.0.1/b/"}, "--scoreboard: 'ftp://127.0.0.1/b/' must start with http"},
                      BadLine{{"--scoreboard", "http://127.0.0.1/b"}, "--scoreboard: 'http://127.0.0.1/b' must end with \"/\""},
                      BadLine{{"--realtime", "--frames", "5"}, "--realtime paces a headless run"},
                      BadLine{{"--native", "sometimes"}, "--native: sometimes not in {online,offline}"}));

TEST(CommandLine, TakesEverySeedThatFitsIn64Bits) {
  for (const char* seed : {"0", "18446744073709551615"}) {
    const char* argv[] = {"plumora", "--seed", seed};
    auto parsed = ParseCommandLine(3, argv);
    ASSERT_TRUE(std::holds_alternative<Options>(parsed)) << seed;
    // Comparing as text shows that no digit was lost: 2^64 - 1 does not fit a signed 64-bit
    // integer and would be rounded in a double.
    EXPECT_EQ(std::to_string(*std::get<Options>(parsed).seed), seed);
  }
}

TEST(CommandLine, ReadsAFullHeadlessLine) {
  const char* argv[] = {"plumora", "--headless", "--frames", "600", "--scene", "Game", "--seed", "7", "--autopilot",
                        "--fps", "30", "--ads", "fail", "--native", "offline"};
  // The count covers the program name and all 14 arguments; a smaller one would silently leave the
  // last options unread. It must change with the array above.
  auto parsed = ParseCommandLine(15, argv);
  ASSERT_TRUE(std::holds_alternative<Options>(parsed));
  const auto& o = std::get<Options>(parsed);
  EXPECT_TRUE(o.headless);
  EXPECT_EQ(o.frames, 600);
  EXPECT_EQ(o.scene, "Game");
  EXPECT_EQ(o.seed, 7u);
  EXPECT_TRUE(o.autopilot);
  EXPECT_DOUBLE_EQ(o.fps, 30);
  EXPECT_EQ(o.ads, AdSupply::Fail);
  EXPECT_FALSE(o.nativeOnline);
}

TEST(HeadlessRun, PrintsOneJsonLine) {
  test::TempDir data;
  auto run = RunProcess(PLUMORA_BINARY, {"--headless", "--frames", "600", "--scene", "Empty", "--data-dir",
                                         data.Path().string()});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  // Must come before the newline check: for empty output both find and size() - 1 give the largest
  // size_t, and that check would pass.
  ASSERT_FALSE(run.out.empty());
  // The first newline being the last character proves both that the line is ended and that nothing
  // follows it.
  EXPECT_EQ(run.out.find('\n'), run.out.size() - 1) << "exactly one line";
  auto line = nlohmann::json::parse(run.out);
  EXPECT_EQ(line["frames"], 600);
  // No --fps is given, so this also fixes the default rate: 600 frames in 10 s are 60 a second.
  EXPECT_DOUBLE_EQ(line["seconds"].get<double>(), 10.0);
  EXPECT_EQ(line["scene"], "Empty");
  for (const char* key : {"wall_ms", "score", "coins", "deaths"}) EXPECT_TRUE(line.contains(key)) << key;
  for (const char* key : {"start_ms", "longest_frame_ms"}) EXPECT_FALSE(line.contains(key)) << "with --stats only";
}

TEST(HeadlessRun, StatsTellTheLongestFrameTheStartTheDrawnFrameAndThePeakMemory) {
  test::TempDir data;
  auto run = RunProcess(PLUMORA_BINARY, {"--headless", "--frames", "30", "--scene", "Game", "--autopilot", "--stats",
                                         "--screenshot", (data / "shot.png").string(), "--data-dir",
                                         (data / "game").string()});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  // The ordered type keeps the keys as printed. Plain nlohmann::json sorts them by name, which
  // would put first_frame before setup and hide the order of the phases.
  auto line = nlohmann::ordered_json::parse(run.out);
  std::vector<std::string> phases;
  for (const auto& [name, ms] : line["start_ms"].items()) {
    phases.push_back(name);
    EXPECT_GE(ms.get<double>(), 0) << name;
  }
  EXPECT_EQ(phases, (std::vector<std::string>{"setup", "storage", "modules", "scene", "first_frame"}));
  // The screenshot is what causes this one drawn frame, so the sprite and texture counts below
  // depend on --screenshot being passed.
  EXPECT_EQ(line["drawn_frames"], 1) << "a headless run draws its picture's frame only";
  EXPECT_GT(line["sprites_drawn"].get<int>(), 0);
  EXPECT_GT(line["texture_switches"].get<int>(), 0);
  EXPECT_GE(line["draw_calls"].get<int>(), line["texture_switches"].get<int>());
  EXPECT_GT(line["peak_rss_mib"].get<double>(), 1);
  EXPECT_GT(line["longest_frame_ms"].get<double>(), 0);
}

TEST(HeadlessRun, StartUpFailuresExitNonZeroWithOneLine) {
  test::TempDir data;
  const std::string dir = data.Path().string();
  struct Case {
    std::vector<std::string> args;
    // 2 for a command line that is refused, an unknown scene included; 1 when the data directory
    // cannot be used.
    int code;
    std::string message;
  };
  std::filesystem::create_directories(data / "file-parent");
  { std::ofstream(data / "plain-file") << "x"; }
  // The second case passes an ordinary file where a directory is expected. The file is written in
  // a block of its own above, so its stream is closed before the game starts.
  const std::vector<Case> cases = {
      {{"--headless", "--frames", "3", "--scene", "Nowhere", "--data-dir", dir}, 2, "unknown scene 'Nowhere'"},
      {{"--headless", "--frames", "3", "--data-dir", (data / "plain-file").string()}, 1, "not a directory"},
      {{"--frames", "abc"}, 2, "'abc' is not a whole number"},
  };
  for (const Case& c : cases) {
    auto run = RunProcess(PLUMORA_BINARY, c.args);
    EXPECT_EQ(run.exitCode, c.code) << c.message;
    // Failures speak on standard error alone, so a reader of standard output gets either a JSON
    // line or nothing.
    EXPECT_TRUE(run.out.empty());
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
  }
}

TEST(HeadlessRun, AnUnknownSceneIsRefusedBeforeTheDataDirectoryIsMade) {
  test::TempDir data;
  auto run = RunProcess(PLUMORA_BINARY,
                        {"--headless", "--frames", "3", "--scene", "Nowhere", "--data-dir", (data / "fresh").string()});
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_NE(run.err.find("unknown scene 'Nowhere'"), std::string::npos) << run.err;
  // The path did not exist before the run, so finding it here would mean that the directory was
  // made before the scene name was checked.
  EXPECT_FALSE(std::filesystem::exists(data / "fresh"));
}

}  // namespace
}  // namespace plumora
