// A player's session in a real window on a virtual display, recorded and played back
// headless: the replay must end exactly where the session did.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "support/file_bytes.h"
#include "support/run_process.h"
#include "support/temp_dir.h"

namespace plumora::test {
namespace {

using namespace std::chrono_literals;

constexpr const char* kFrames = "300";
constexpr const char* kSeed = "7";

std::string Found(const char* program) {
  for (const char* dir : {"/usr/bin", "/usr/local/bin", "/bin"}) {
    const std::filesystem::path path = std::filesystem::path(dir) / program;
    if (std::filesystem::exists(path)) return path.string();
  }
  return {};
}

// Xvfb on the first display number that is free, or nothing.
struct VirtualDisplay {
  std::unique_ptr<ChildProcess> server;
  std::string name;
};

VirtualDisplay StartVirtualDisplay(const std::string& xvfb) {
  for (int number = 90; number < 130; ++number) {
    const std::string socket = "/tmp/.X11-unix/X" + std::to_string(number);
    if (std::filesystem::exists(socket) || std::filesystem::exists("/tmp/.X" + std::to_string(number) + "-lock")) continue;
    VirtualDisplay display{std::make_unique<ChildProcess>(
                               xvfb, std::vector<std::string>{":" + std::to_string(number), "-screen", "0",
                                                              "1280x1024x24", "-nolisten", "tcp"}),
                           ":" + std::to_string(number)};
    for (int wait = 0; wait < 100 && display.server->Running(); ++wait) {
      if (std::filesystem::exists(socket)) return display;
      std::this_thread::sleep_for(50ms);
    }
    // Taken meanwhile, or it did not come up: try the next number.
  }
  return {};
}

// A program on the virtual display, with no sound device to look for. The display's own
// libraries (X11, D-Bus) hold memory to the end of the process, which a leak checker would
// report as ours; the headless replay of the same session is checked in full.
std::vector<std::string> OnDisplay(const std::string& display, const std::string& program,
                                   std::vector<std::string> args) {
  std::vector<std::string> line{"DISPLAY=" + display, "SDL_AUDIODRIVER=dummy", "LSAN_OPTIONS=detect_leaks=0", program};
  line.insert(line.end(), args.begin(), args.end());
  return line;
}

nlohmann::json WithoutWallTime(const std::string& out) {
  nlohmann::json line = nlohmann::json::parse(out, nullptr, false);
  if (line.is_object()) line.erase("wall_ms");
  return line;
}

TEST(RecordedSession, ReplaysHeadlessToTheSameLineAndTheSameScreen) {
  const std::string xvfb = Found("Xvfb");
  const std::string xdotool = Found("xdotool");
  if (xvfb.empty() || xdotool.empty()) {
    GTEST_SKIP() << "needs Xvfb and xdotool (scripts/install-deps installs both) for a real window";
  }
  VirtualDisplay display = StartVirtualDisplay(xvfb);
  if (display.server == nullptr) GTEST_SKIP() << "no virtual display could be started";
  TempDir dir;
  for (const char* sub : {"probe", "played", "replayed", "alone"}) std::filesystem::create_directories(dir / sub);
  auto headless = [&](const char* data, std::vector<std::string> more) {
    std::vector<std::string> args{"--headless", "--scene", "Game", "--seed", kSeed, "--data-dir", (dir / data).string()};
    args.insert(args.end(), more.begin(), more.end());
    return RunProcess(PLUMORA_BINARY, args);
  };

  // Where the one button of a fresh run sits (the pause button), in reference units; the
  // window is half the reference's size.
  ASSERT_EQ(headless("probe", {"--frames", "2", "--dump-ui", (dir / "probe.json").string()}).exitCode, 0);
  std::vector<float> pause;
  const nlohmann::json probe = nlohmann::json::parse(ReadBytes(dir / "probe.json"));
  for (const auto& widget : probe["widgets"]) {
    if (widget["kind"] == "button" && widget["interactable"] == true) pause = widget["rect"].get<std::vector<float>>();
  }
  ASSERT_EQ(pause.size(), 4u);
  const int pauseX = static_cast<int>((pause[0] + pause[2] / 2) / 2);
  const int pauseY = static_cast<int>((pause[1] + pause[3] / 2) / 2);

  const std::string session = (dir / "session.txt").string();
  ChildProcess game("/usr/bin/env",
                    OnDisplay(display.name, PLUMORA_BINARY,
                              {"--record", session, "--frames", kFrames, "--scene", "Game", "--seed", kSeed,
                               "--data-dir", (dir / "played").string(), "--dump-ui", (dir / "played.json").string()}));
  const ProcessResult window =
      RunProcess("/usr/bin/env", OnDisplay(display.name, "/usr/bin/timeout",
                                           {"60", xdotool, "search", "--sync", "--onlyvisible", "--name", "^Plumora$"}));
  ASSERT_EQ(window.exitCode, 0) << window.err;
  const std::string id = window.out.substr(0, window.out.find('\n'));
  // A player's taps keep the bird up for a while; then the pause button.
  auto click = [&](int x, int y) {
    RunProcess("/usr/bin/env", OnDisplay(display.name, xdotool,
                                         {"mousemove", "--window", id, std::to_string(x), std::to_string(y), "click", "1"}));
  };
  for (int tap = 0; tap < 4; ++tap) {
    click(270, 600);
    std::this_thread::sleep_for(400ms);
  }
  click(pauseX, pauseY);
  const ProcessResult played = game.Wait();
  ASSERT_EQ(played.exitCode, 0) << played.err;

  const std::string script = ReadBytes(session);
  EXPECT_EQ(script.rfind("# plumora session: seed 7, scene \"Game\", 60 frames a second", 0), 0u) << script;
  ASSERT_NE(script.find(" down -1 "), std::string::npos) << "the clicks reached the game:\n" << script;
  EXPECT_NE(script.find("# the session ended after 300 frames"), std::string::npos) << script;

  const ProcessResult replayed = headless("replayed", {"--frames", kFrames, "--input", session, "--dump-ui",
                                                       (dir / "replayed.json").string()});
  ASSERT_EQ(replayed.exitCode, 0) << replayed.err;
  EXPECT_EQ(WithoutWallTime(replayed.out), WithoutWallTime(played.out)) << played.out << replayed.out;
  EXPECT_EQ(ReadBytes(dir / "replayed.json"), ReadBytes(dir / "played.json")) << "the same widgets, texts and values";

  // Without the player's input the same seed ends elsewhere: the replay really replayed it.
  ASSERT_EQ(headless("alone", {"--frames", kFrames, "--dump-ui", (dir / "alone.json").string()}).exitCode, 0);
  EXPECT_NE(ReadBytes(dir / "alone.json"), ReadBytes(dir / "played.json"));
}

}  // namespace
}  // namespace plumora::test
