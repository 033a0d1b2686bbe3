/*
 * Checks the text format of input scripts in both directions: reading text into ScriptLine values
 * and writing a line back as text. Good and bad lines are tables of parameters, each entry run as
 * a test of its own, so a new case is one more entry. Parsed and ErrorOf unwrap the parser's
 * result, which is either a script or one message, so the tests compare plain values. The last
 * test loads from disk, for the checks that need real files and directories.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <ostream>
#include <string>
#include <variant>
#include <vector>

#include "platform/script/input_script.h"
#include "support/temp_dir.h"

namespace plumora {
namespace {

// For scripts expected to be good. On an error it records a failure without leaving the test and
// returns an empty script, so callers check the number of lines before they index.
InputScript Parsed(const std::string& text) {
  auto parsed = ParseInputScript(text, "play.txt");
  if (auto* error = std::get_if<std::string>(&parsed)) {
    ADD_FAILURE() << *error;
    return {};
  }
  return std::get<InputScript>(std::move(parsed));
}

// A script that parses gives a text that no case expects, so the comparison fails and shows why.
std::string ErrorOf(const std::string& text) {
  auto parsed = ParseInputScript(text, "play.txt");
  auto* error = std::get_if<std::string>(&parsed);
  return error != nullptr ? *error : "(read without an error)";
}

// One line of each action, read back field by field.
struct GoodLine {
  std::string text;
  ScriptLine expected;
};

// A script's text on one line of plain characters, for test names.
std::string Shown(const std::string& text) {
  std::string shown;
  for (const char c : text) {
    // char may be signed: 0xC3 would then be negative, and %02X would print it as FFFFFFC3.
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte < 0x7F) {
      shown += c;
    } else {
      // Needs five places: a backslash, an x, two hex digits and the closing zero. The two UTF-8
      // bytes of "ë" come out as \xC3\xAB.
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
      shown += escaped;
    }
  }
  return shown;
}

// GoogleTest finds this overload through the type's namespace and uses it to show the case, in
// place of a dump of its bytes.
void PrintTo(const GoodLine& line, std::ostream* out) { *out << Shown(line.text); }

class EveryAction : public ::testing::TestWithParam<GoodLine> {};

// Each line is checked twice: first field by field against the table, then by writing it out and
// reading it in again.
TEST_P(EveryAction, ReadsItsArgumentsAndWritesBackTheSameLine) {
  const InputScript script = Parsed(GetParam().text + "\n");
  ASSERT_EQ(script.lines.size(), 1u);
  const ScriptLine& got = script.lines[0];
  const ScriptLine& want = GetParam().expected;
  EXPECT_EQ(got.frame, want.frame);
  EXPECT_EQ(got.line, 1);
  EXPECT_EQ(got.action, want.action);
  EXPECT_EQ(got.point, want.point);
  EXPECT_EQ(got.finger, want.finger);
  EXPECT_EQ(got.frames, want.frames);
  EXPECT_DOUBLE_EQ(got.value, want.value);
  EXPECT_EQ(got.key, want.key);
  EXPECT_EQ(got.text, want.text);
  // What the recorder writes reads back as the same line.
  const InputScript again = Parsed(FormatScriptLine(got));
  ASSERT_EQ(again.lines.size(), 1u);
  // Equal text alone would miss a loss that happens on both writes, such as a dropped decimal, so
  // the text and the point are also compared with the first reading.
  EXPECT_EQ(FormatScriptLine(again.lines[0]), FormatScriptLine(got));
  EXPECT_EQ(again.lines[0].text, got.text);
  EXPECT_EQ(again.lines[0].point, got.point);
}

using A = ScriptAction;
// Fields a case leaves out keep ScriptLine's defaults and are compared too: the two clicks in
// frame 1 give no frame. Quotes let a name hold spaces and are not part of it. A # starts a
// comment after a dump's file name but belongs to the text of a type line. A wait without a number
// gets kDefaultWaitFrames, while an explicit 0 is kept.
INSTANTIATE_TEST_SUITE_P(
    Lines, EveryAction,
    ::testing::Values(
        GoodLine{"12 tap 540 960.5", {.frame = 12, .action = A::Tap, .point = {540, 960.5}}},
        GoodLine{"3 hold 0 1920 90", {.frame = 3, .action = A::Hold, .point = {0, 1920}, .frames = 90}},
        GoodLine{"1 click gameOverPanel/ReplayGame", {.action = A::Click, .text = "gameOverPanel/ReplayGame"}},
        GoodLine{"1 click \"Combo PERFECT\"", {.action = A::Click, .text = "Combo PERFECT"}},
        GoodLine{"7 drag musicSlider 0.25", {.frame = 7, .action = A::Drag, .value = 0.25, .text = "musicSlider"}},
        GoodLine{"2 key enter", {.frame = 2, .action = A::Key, .key = Key::Return}},
        GoodLine{"2 key q", {.frame = 2, .action = A::Key, .key = Key::Q}},
        GoodLine{"2 key 7", {.frame = 2, .action = A::Key, .key = Key::Digit7}},
        GoodLine{"2 key backspace", {.frame = 2, .action = A::Key, .key = Key::Backspace}},
        // The text is the rest of the line as typed: spaces, '#' and UTF-8 included.
        GoodLine{"5 type  Zoë #1 ", {.frame = 5, .action = A::Type, .text = " Zoë #1 "}},
        GoodLine{"9 shot out/menu.png", {.frame = 9, .action = A::Shot, .text = "out/menu.png"}},
        GoodLine{"9 dump menu.json # after the fade", {.frame = 9, .action = A::Dump, .text = "menu.json"}},
        GoodLine{"4 wait gameOverPanel", {.frame = 4, .action = A::Wait, .frames = kDefaultWaitFrames, .text = "gameOverPanel"}},
        GoodLine{"4 wait Pause 0", {.frame = 4, .action = A::Wait, .frames = 0, .text = "Pause"}},
        GoodLine{"6 down -1 10 20", {.frame = 6, .action = A::Down, .point = {10, 20}, .finger = -1}},
        GoodLine{"6 move 3 11.25 20", {.frame = 6, .action = A::Move, .point = {11.25, 20}, .finger = 3}},
        GoodLine{"6 up 3", {.frame = 6, .action = A::Up, .finger = 3}},
        GoodLine{"8 keydown space", {.frame = 8, .action = A::KeyDown, .key = Key::Space}},
        GoodLine{"8 keyup a", {.frame = 8, .action = A::KeyUp, .key = Key::A}},
        GoodLine{"8 cancel", {.frame = 8, .action = A::Cancel}},
        GoodLine{"8 background", {.frame = 8, .action = A::Background}},
        GoodLine{"8 foreground", {.frame = 8, .action = A::Foreground}}));

TEST(ScriptFormat, FramesCountFromTheProcessOrFromTheLineBefore) {
  // Mixes a byte order mark, CRLF and LF endings, blank and comment lines, indentation and a last
  // line without a newline. None of these may disturb the counting.
  const InputScript script = Parsed(
      "\xEF\xBB\xBF# a menu walk\r\n"
      "\r\n"
      "+30 tap 1 1      # frame 30: +N from nothing counts from the start\r\n"
      "   +0 key space\r\n"
      "+15 key a\n"
      "60 key b\n"
      "60 key c\n"
      "\t# the end\n"
      "+1 key d");
  std::vector<std::int64_t> frames;
  std::vector<int> lines;
  for (const ScriptLine& line : script.lines) {
    frames.push_back(line.frame);
    lines.push_back(line.line);
  }
  // After 30, +0 stays at 30 and +15 gives 45. A plain 60 counts from the start and may repeat,
  // and +1 after it gives 61.
  EXPECT_EQ(frames, (std::vector<std::int64_t>{30, 30, 45, 60, 60, 61}));
  EXPECT_EQ(lines, (std::vector<int>{3, 4, 5, 6, 7, 9}));
}

struct BadScript {
  std::string text;
  std::string error;
};

void PrintTo(const BadScript& script, std::ostream* out) { *out << Shown(script.text); }

class BadScripts : public ::testing::TestWithParam<BadScript> {};

// Compares the whole message, so a change to the parser's wording has to be made in the table as
// well.
TEST_P(BadScripts, NameTheFileTheLineAndWhatIsWrong) { EXPECT_EQ(ErrorOf(GetParam().text), GetParam().error); }

INSTANTIATE_TEST_SUITE_P(
    Lines, BadScripts,
    ::testing::Values(
        BadScript{"tap 1 2", "script play.txt:1: a line starts with its frame, N or +N (N a whole number up to "
                             "100000000), not 'tap'"},
        BadScript{"# ok\n\n0 tap 1 2", "script play.txt:3: frames count from 1, the first frame"},
        BadScript{"10 key a\n5 key b",
                  "script play.txt:2: frame 5 is before frame 10 of the line before; frames never go backwards"},
        BadScript{"1 key a\n2", "script play.txt:2: the frame has no action after it"},
        BadScript{"1 jump 3",
                  "script play.txt:1: unknown action 'jump' (actions: tap, hold, click, drag, key, type, shot, dump, "
                  "wait, down, move, up, keydown, keyup, cancel, background, foreground)"},
        BadScript{"1 tap 540", "script play.txt:1: expected 'tap X Y'"},
        BadScript{"1 tap 540 960 3", "script play.txt:1: expected 'tap X Y'"},
        BadScript{"1 tap 1100 10", "script play.txt:1: X 1100 must be between 0 and 1080"},
        BadScript{"1 tap 10 nan", "script play.txt:1: Y 'nan' is not a number"},
        BadScript{"1 hold 1 1 0", "script play.txt:1: N 0 must be between 1 and 100000000"},
        BadScript{"1 hold 1 1 2.5", "script play.txt:1: N '2.5' is not a whole number"},
        BadScript{"1 drag musicSlider 1.5", "script play.txt:1: V 1.5 must be between 0 and 1"},
        BadScript{"1 click", "script play.txt:1: expected 'click NAME'"},
        BadScript{"1 click \"Combo", "script play.txt:1: a name in quotes has no closing quote"},
        BadScript{"1 key f1", "script play.txt:1: unknown key 'f1' (keys: space, escape, back, enter, backspace, "
                              "left, right, up, down, a to z, 0 to 9)"},
        BadScript{"1 type", "script play.txt:1: expected 'type TEXT'"},
        BadScript{"1 type \xC3(", "script play.txt:1: the text is not valid UTF-8"},
        BadScript{"1 shot menu.jpg", "script play.txt:1: 'menu.jpg' must name a .png file"},
        BadScript{"1 wait Pause soon", "script play.txt:1: N 'soon' is not a whole number"},
        BadScript{"1 down 1000 1 1", "script play.txt:1: finger '1000' must be a whole number from -1 to 999"},
        BadScript{"1 cancel now", "script play.txt:1: cancel takes nothing after it"},
        BadScript{"+100000001 key a", "script play.txt:1: a line starts with its frame, N or +N (N a whole number "
                                      "up to 100000000), not '+100000001'"}));

TEST(ScriptFormat, LoadingChecksTheFileAndTheDirectoriesOfItsPicturesAndDumps) {
  test::TempDir dir;
  const std::string path = (dir / "walk.txt").string();
  std::ofstream(path) << "1 shot " << (dir / "a.png").string() << "\n2 dump " << (dir / "gone" / "b.json").string()
                      << "\n";
  auto loaded = LoadInputScript(path);
  // Asserted and not just expected, since std::get throws when the variant holds the script
  // instead of the message.
  ASSERT_TRUE(std::holds_alternative<std::string>(loaded));
  EXPECT_EQ(std::get<std::string>(loaded), "script " + path + ":2: directory '" + (dir / "gone").string() + "' of " +
                                               (dir / "gone" / "b.json").string() + " does not exist");

  auto missing = LoadInputScript((dir / "nothing.txt").string());
  ASSERT_TRUE(std::holds_alternative<std::string>(missing));
  // The message has no line number, as the file fails before any line is read.
  EXPECT_EQ(std::get<std::string>(missing),
            "script " + (dir / "nothing.txt").string() + ": cannot read it (No such file or directory)");
}

}  // namespace
}  // namespace plumora
