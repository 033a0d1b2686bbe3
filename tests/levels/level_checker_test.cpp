// plumora-level on good and bad level files: the game's own rules, one line per refusal.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "support/run_process.h"
#include "support/temp_dir.h"

namespace plumora::test {
namespace {

// A small good level: a single ring, a pair and another single, and coins.
constexpr const char* kGood = R"({
  "format": 1, "id": 3, "name": "Test", "startColor": "Pink", "scoreToAchieve": 9, "finishX": 30,
  "rings": [
    {"at": [8, 0]},
    {"id": "up", "at": [14, 1.8], "brotherRing": "down"},
    {"id": "down", "at": [14, -1.8], "brotherRing": "up"},
    {"at": [20, 0.5], "moveTo": [20, -1], "moveSeconds": 2}
  ],
  "coins": [{"at": [5, 0]}, {"from": [10, 0], "to": [12, 0], "count": 5}]
})";

// Swaps the first occurrence only. If `from` is missing, the test fails and the text comes back
// unchanged, so a pattern that no longer fits the sample level is noticed instead of silently
// testing a good file.
std::string Replace(std::string text, const std::string& from, const std::string& to) {
  const std::size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

ProcessResult Check(const std::vector<std::string>& files) {
  std::vector<std::string> args{"check"};
  args.insert(args.end(), files.begin(), files.end());
  return RunProcess(PLUMORA_LEVEL_TOOL, args);
}

// The temporary stream closes at the end of its statement, so the file is complete before the tool
// is started on it. An existing file of that name is replaced.
std::string Write(const TempDir& dir, const std::string& name, const std::string& text) {
  const std::string path = (dir / name).string();
  std::ofstream(path) << text;
  return path;
}

TEST(LevelChecker, AGoodFileIsPlayable) {
  TempDir dir;
  // The number in the file name has to agree with the "id" of 3 in the text, since the tool
  // compares the two.
  const ProcessResult result = Check({Write(dir, "level_3.json", kGood)});
  EXPECT_EQ(result.exitCode, 0) << result.err;
  // The sample's pair counts as one pass, so its four rings make three.
  EXPECT_NE(result.out.find("playable: level 3 \"Test\", 4 rings in 3 passes, target 9 of at most 9"), std::string::npos)
      << result.out;
}

TEST(LevelChecker, ABadFileIsRefusedInOneLineNamingTheFileTheFieldAndTheRule) {
  // `field` is the place the message must name, and `rule` a fragment that must occur somewhere in
  // it. `text` owns its string because most entries are built by Replace.
  struct Case {
    const char* what;
    std::string text;
    const char* field;
    const char* rule;
  };
  const std::string good = kGood;
  // Every entry after the first changes one spot of the good level. The pair, for example, stands
  // at 1.8 and -1.8, 3.6 apart; moving the lower ring to 0 leaves 1.8, less than the required 3.5.
  // List positions count from 0, so the third ring is rings[2].
  const Case cases[] = {
      {"not JSON", "{\"format\": 1,", "the file", "is not valid JSON"},
      {"another version", Replace(good, "\"format\": 1", "\"format\": 2"), "format", "levels of format 1"},
      {"an ID not the name's", Replace(good, "\"id\": 3", "\"id\": 4"), "id", "the ID in the file's name (3)"},
      {"a misspelt field", Replace(good, "\"finishX\"", "\"finishx\""), "finishx", "is not a field"},
      {"an unknown colour", Replace(good, "\"Pink\"", "\"Green\""), "startColor", "Pink, LightBlue, Purple or Yellow"},
      {"a pair not mutual", Replace(good, "\"brotherRing\": \"up\"", "\"brotherRing\": \"nobody\""), "rings[2].brotherRing",
       "name each other"},
      {"a brother elsewhere in the list", Replace(good, "\"brotherRing\": \"down\"", "\"brotherRing\": \"elsewhere\""),
       "rings[1].brotherRing", "next ring of the list"},
      {"a pair too close in height", Replace(good, "[14, -1.8]", "[14, 0]"), "rings[2].at", "3.5 units apart in height"},
      {"a target beyond the rings", Replace(good, "\"scoreToAchieve\": 9", "\"scoreToAchieve\": 10"), "scoreToAchieve",
       "between 1 and 9"},
      {"a ring behind the finish line", Replace(good, "\"finishX\": 30", "\"finishX\": 22"), "rings[3].at",
       "behind the finish line"},
      {"rings out of flight order", Replace(good, "[20, 0.5]", "[12, 0.5]"), "rings[3].at", "after the ring before it"},
      {"a ring too high", Replace(good, "[8, 0]", "[8, 3.5]"), "rings[0].at", "between y -3.5 and 2.5"},
      {"a coin line of one", Replace(good, "\"count\": 5", "\"count\": 1"), "coins[1].count", "2 to 50 coins"},
      {"a text for a number", Replace(good, "\"finishX\": 30", "\"finishX\": \"far\""), "finishX", "must be a number"},
  };
  TempDir dir;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case overwrites the same file, as the name must keep matching ID 3.
    const std::string path = Write(dir, "level_3.json", c.text);
    const ProcessResult result = Check({path});
    EXPECT_EQ(result.exitCode, 1);
    // Searching backwards from position 0 can only match at the very start, so this checks that
    // the message begins with the path and the field.
    EXPECT_EQ(result.err.rfind("level " + path + ": " + c.field + ": ", 0), 0u) << result.err;
    EXPECT_NE(result.err.find(c.rule), std::string::npos) << result.err;
    // A single newline means that one mistake gives exactly one line, with no follow-up
    // complaints.
    EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
  }
}

TEST(LevelChecker, OneBadFileAmongGoodOnesFailsTheCheckAndEveryFileIsReported) {
  TempDir dir;
  const std::string good = Write(dir, "level_3.json", kGood);
  // This path is never written, so the tool meets a file it cannot open.
  const std::string missing = (dir / "level_9.json").string();
  const ProcessResult result = Check({good, missing});
  EXPECT_EQ(result.exitCode, 1);
  // The good file is still reported on standard output although the other one fails the whole
  // check.
  EXPECT_NE(result.out.find(good + ": playable"), std::string::npos);
  EXPECT_NE(result.err.find("level " + missing + ": the file: cannot be read"), std::string::npos) << result.err;
}

TEST(LevelChecker, AWrongUsageExitsTwo) {
  // The cases are no command, a command without files, and an unknown command. Exit code 2 keeps
  // these apart from a refused level, which gives 1. The first entry spells out its type because
  // the braced ones after it take theirs from it.
  for (const std::vector<std::string>& args : {std::vector<std::string>{}, {"check"}, {"fix", "level_0.json"}}) {
    EXPECT_EQ(RunProcess(PLUMORA_LEVEL_TOOL, args).exitCode, 2);
  }
}

}  // namespace
}  // namespace plumora::test
