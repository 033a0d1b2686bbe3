// Scripts played by the game binary, as a tester drives it from outside: the run on
// "Game", the kit's controls on "Gallery", and the README's own example.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "platform/log/log.h"
#include "platform/net/url_opener.h"
#include "support/file_bytes.h"
#include "support/run_process.h"
#include "support/temp_dir.h"

namespace plumora::test {
namespace {

// Parses without exceptions: a missing or broken file gives a discarded value, for which
// is_object() is false, so the caller can assert on it.
nlohmann::json ReadJson(const std::filesystem::path& path) {
  std::ifstream in(path);
  return nlohmann::json::parse(in, nullptr, false);
}

// The widget of a dump called `name`; null when there is none.
nlohmann::json Widget(const nlohmann::json& dump, std::string_view name) {
  // When several widgets share a name, the first in the dump's order wins. The dump must have
  // "widgets", since indexing a const json does not add a missing key.
  for (const nlohmann::json& widget : dump["widgets"]) {
    if (widget["name"] == name) return widget;
  }
  return nullptr;
}

class GameScript : public ::testing::Test {
 protected:
  // Runs `scene` headless for `frames` frames with `script` (none when empty) and a screen
  // dump at the end.
  ProcessResult Play(int frames, const std::string& script, const std::string& scene = "Game") {
    std::vector<std::string> args{"--headless", "--frames", std::to_string(frames), "--scene", scene,
                                  "--data-dir", (dir / "data").string(), "--dump-ui", (dir / "end.json").string()};
    if (!script.empty()) {
      // The temporary stream closes at the end of this statement, so the script is fully written
      // before the game starts.
      std::ofstream(dir / "play.txt") << script;
      args.insert(args.end(), {"--input", (dir / "play.txt").string()});
    }
    // Wiped on each call, so a second Play in one test does not start with the progress of the
    // first.
    std::filesystem::remove_all(dir / "data");
    std::filesystem::create_directories(dir / "data");
    return RunProcess(PLUMORA_BINARY, args);
  }

  TempDir dir;
};

TEST_F(GameScript, TapsFlapTheBirdThatWouldOtherwiseFallToItsDeath) {
  const ProcessResult falling = Play(150, "");
  ASSERT_EQ(falling.exitCode, 0) << falling.err;
  EXPECT_EQ(nlohmann::json::parse(falling.out)["deaths"], 1);
  EXPECT_EQ(ReadJson(dir / "end.json")["time_scale"], 0) << "the revive offer stops the time";

  // The +28 steps put the flaps at frames 10, 38, 66, 94 and 122, the last one 28 frames before
  // the end. Four are taps and the fifth is the space key, so both ways to flap are used.
  const ProcessResult flying = Play(150, "# keep the bird up\n10 tap 540 960\n+28 tap 540 960\n+28 tap 540 960\n"
                                         "+28 tap 540 1200\n+28 key space\n");
  ASSERT_EQ(flying.exitCode, 0) << flying.err;
  const auto line = nlohmann::json::parse(flying.out);
  EXPECT_EQ(line["frames"], 150);
  EXPECT_EQ(line["deaths"], 0);
  EXPECT_EQ(ReadJson(dir / "end.json")["time_scale"], 1);
}

// A failed action ends the run in its own frame: of the 600 frames asked for 40 are run, and the
// line for frame 50 is not reached. Exit code 3 tells this from the 2 of a script that cannot be
// read.
TEST_F(GameScript, AClickOnAMissingWidgetEndsTheRunAfterItsLineWithExitThree) {
  const ProcessResult run = Play(600, "30 key space\n40 click noSuchWidget\n50 key space\n");
  EXPECT_EQ(run.exitCode, 3);
  // The first newline must also be the last character, so standard output holds a single line. The
  // failure itself goes to standard error.
  ASSERT_EQ(run.out.find('\n'), run.out.size() - 1) << "the JSON line, alone: " << run.out;
  EXPECT_EQ(nlohmann::json::parse(run.out)["frames"], 40) << "the run stopped in the frame of the click";
  // Matches just the start of the button list, so the test does not depend on which buttons the
  // scene shows.
  EXPECT_NE(run.err.find("frame 40: no visible widget \"noSuchWidget\" (visible buttons: Canvas/"), std::string::npos)
      << run.err;
  EXPECT_EQ(ReadJson(dir / "end.json")["frame"], 40) << "the dump is still written";
}

// The whole script is read before play begins. Its first line is good, yet it is not played
// either: there is no result line and no dump.
TEST_F(GameScript, AMalformedLineStopsBeforeTheFirstFrameWithExitTwo) {
  const ProcessResult run = Play(60, "10 tap 540 960\n20 tap 540\n");
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_TRUE(run.out.empty()) << run.out;
  EXPECT_NE(run.err.find("script " + (dir / "play.txt").string() + ":2: expected 'tap X Y'"), std::string::npos)
      << run.err;
  EXPECT_FALSE(std::filesystem::exists(dir / "end.json"));
}

TEST_F(GameScript, PicturesAndDumpsAreOfTheFrameTheirLineNames) {
  const std::string shot = (dir / "frame5.png").string();
  const std::string dump = (dir / "frame5.json").string();
  // The +0 keeps the second line in frame 5, so picture and dump show the same frame, while the
  // run goes on to frame 20.
  const ProcessResult run = Play(20, "5 shot " + shot + "\n+0 dump " + dump + "\n");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const nlohmann::json widgets = ReadJson(dump);
  EXPECT_EQ(widgets["scene"], "Game");
  EXPECT_EQ(widgets["frame"], 5);
  EXPECT_FALSE(widgets["widgets"].empty());
  SDL_Surface* picture = IMG_Load(shot.c_str());
  ASSERT_NE(picture, nullptr) << IMG_GetError();
  // One pixel is one unit of the script's coordinates, so a tap's point can be read straight off a
  // picture.
  EXPECT_EQ(picture->w, 1080);
  EXPECT_EQ(picture->h, 1920);
  SDL_FreeSurface(picture);
}

TEST_F(GameScript, TheLineReportsTheStoredProgressAndTheOpenedLinks) {
  const ProcessResult run = Play(5, "");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const auto stored = nlohmann::json::parse(run.out)["stored"];
  for (const char* key : {"currency", "Highscore", "selectedSkin"}) EXPECT_EQ(stored[key], 0) << key;
  for (const char* key : {"unlockedSkins", "unlockedLevels", "doneLevels"}) {
    ASSERT_TRUE(stored[key].is_string()) << key;
    // npos means that no character other than '0' and '1' was found.
    EXPECT_EQ(stored[key].get<std::string>().find_first_not_of("01"), std::string::npos) << key;
  }
  EXPECT_EQ(stored["unlockedSkins"].get<std::string>()[0], '1') << "the first skin comes unlocked";
  EXPECT_EQ(nlohmann::json::parse(run.out)["opened"], nlohmann::json::array());

  // A scene that never starts the progress store leaves its strings unstored.
  const ProcessResult empty = RunProcess(PLUMORA_BINARY, {"--headless", "--frames", "2", "--scene", "Empty",
                                                          "--data-dir", dir.Path().string()});
  ASSERT_EQ(empty.exitCode, 0) << empty.err;
  // null tells a key that was never written from one that holds a string.
  EXPECT_EQ(nlohmann::json::parse(empty.out)["stored"]["doneLevels"], nullptr);
}

// The kit's controls on "Gallery", found by their names as a tester reads them in a dump.
TEST_F(GameScript, AClickAndADragWorkTheGallerysControlsByName) {
  const std::string before = (dir / "before.json").string();
  // The order matters. The drag starts in frame 2 and must be over before the click in frame 14 (2
  // + 12), because the toggle switches the slider off and a slider that is off cannot be dragged.
  // The dump in frame 1 keeps the state before either.
  const ProcessResult run =
      Play(30, "1 dump " + before + "\n2 drag musicSlider 0.2\n+12 click widgetsCard/musicToggle\n", "Gallery");
  ASSERT_EQ(run.exitCode, 0) << run.err;

  const nlohmann::json start = ReadJson(before);
  ASSERT_FALSE(Widget(start, "musicSlider").is_null()) << start.dump();
  EXPECT_EQ(Widget(start, "musicSlider")["value"], 0.65);
  EXPECT_EQ(Widget(start, "musicToggle")["sprite"], "art/ui/icon_music_on.svg");

  const nlohmann::json end = ReadJson(dir / "end.json");
  const nlohmann::json slider = Widget(end, "musicSlider");
  ASSERT_FALSE(slider.is_null()) << end.dump();
  EXPECT_NEAR(slider["value"].get<double>(), 0.2, 0.005) << "the drag moved the slider";
  EXPECT_EQ(Widget(end, "musicToggle")["sprite"], "art/ui/icon_music_off.svg") << "the click turned the music off";
  EXPECT_EQ(slider["interactable"], false) << "and the toggle greyed its slider";
}

// The README's example script: the block that opens with "# replay.txt", that line included.
std::string ReadmeScript(const std::string& readme) {
  constexpr std::string_view kOpening = "```\n# replay.txt\n";
  const std::size_t start = readme.find(kOpening);
  // A failed first search hands its npos on, so the one check below covers both. Searching from
  // behind the opening keeps the opening fence from being taken for the closing one.
  const std::size_t end = start == std::string::npos ? start : readme.find("```", start + kOpening.size());
  if (end == std::string::npos) return {};
  // The 4 skips the fence and its newline but keeps the comment line. With the block at position 0
  // and "1 key a" as its one action, end is 25 and 21 characters come back: 13 of the comment line
  // and 8 of the action.
  return readme.substr(start + 4, end - start - 4);
}

// The README's command line that plays the example, without the program's name.
std::vector<std::string> ReadmeCommand(const std::string& readme) {
  constexpr std::string_view kProgram = "`plumora ";
  constexpr std::string_view kEnd = "--input replay.txt`";
  // Finds the end first and then looks backwards for the program, so the nearest start before it
  // is taken and earlier commands in the README are passed over.
  const std::size_t end = readme.find(kEnd);
  const std::size_t start = end == std::string::npos ? end : readme.rfind(kProgram, end);
  if (start == std::string::npos) return {};
  // The - 1 leaves out the closing backtick; the opening one is dropped together with the
  // program's name. A command with --seed 7 before its --input gives the words --seed, 7, --input
  // and replay.txt.
  std::istringstream words(readme.substr(start + kProgram.size(), end + kEnd.size() - 1 - start - kProgram.size()));
  std::vector<std::string> args;
  // Words split at whitespace alone, so the README's command must not need quoting.
  for (std::string word; words >> word;) args.push_back(word);
  return args;
}

// The README's example, word for word: its script, and its command line run in the folder
// the script is written to.
TEST_F(GameScript, TheReadmeExampleReplaysFromTheGameOverPanel) {
  const std::string readme = ReadBytes(std::string(PLUMORA_TEST_DIR) + "/../README.md");
  const std::string script = ReadmeScript(readme);
  std::vector<std::string> args = ReadmeCommand(readme);
  ASSERT_FALSE(script.empty()) << "README.md has no example block that opens with \"# replay.txt\"";
  ASSERT_FALSE(args.empty()) << "README.md has no `plumora ... --input replay.txt` line";
  std::ofstream(dir / "replay.txt") << script;
  args.insert(args.end(), {"--data-dir", (dir / "data").string()});  // the test's own progress
  // Run in the temporary folder, so the command's relative replay.txt is found there and
  // replayed.json is looked for there afterwards.
  const ProcessResult run = RunProcess(PLUMORA_BINARY, args, dir.Path());
  ASSERT_EQ(run.exitCode, 0) << run.err;

  const nlohmann::json replayed = ReadJson(dir / "replayed.json");
  ASSERT_TRUE(replayed.is_object()) << "no replayed.json";
  EXPECT_EQ(replayed["scene"], "Game");
  // Five seconds at 60 frames a second are 300 frames, so a lower number would mean the replay
  // never got past the offer.
  EXPECT_GT(replayed["frame"].get<int>(), 300) << "the panel comes after the five seconds of the revive offer";
  EXPECT_EQ(replayed["time_scale"], 1) << "a new run is playing";
  // No widget in the dump may have the panel anywhere in its path, which shows that the panel has
  // closed.
  for (const nlohmann::json& widget : replayed["widgets"]) {
    EXPECT_EQ(widget["path"].get<std::string>().find("gameOverPanel"), std::string::npos) << widget["path"];
  }
  EXPECT_FALSE(Widget(replayed, "pausePlayButton").is_null());
}

TEST(UrlOpener, WithoutADisplayALinkIsOnlyLoggedAndKept) {
  // The opened links are static state, so they are cleared before and after to keep this test
  // apart from others in the process.
  UrlOpener::Clear();
  EXPECT_TRUE(UrlOpener::Open("mailto:help@example.org?subject=Plumora%20-%20Feedback"));
  EXPECT_TRUE(UrlOpener::Open("instagram://user?username=tessaroo_games"));
  EXPECT_EQ(UrlOpener::Opened(), (std::vector<std::string>{"mailto:help@example.org?subject=Plumora%20-%20Feedback",
                                                           "instagram://user?username=tessaroo_games"}));
  EXPECT_TRUE(Log::Contains(LogLevel::Info, "url: not opening instagram://user?username=tessaroo_games without a display"));
  UrlOpener::Clear();
  EXPECT_TRUE(UrlOpener::Opened().empty());
}

}  // namespace
}  // namespace plumora::test
