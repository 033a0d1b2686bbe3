// plumora-save as a user runs it: its output and its exit codes.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/nrbf/writer.h"
#include "progress/power_up_file.h"
#include "services/achievement_file.h"
#include "save_fixtures.h"
#include "support/run_process.h"
#include "support/temp_dir.h"

namespace plumora::test {
namespace {

/// Runs the tool with `args`, as a user's shell would.
ProcessResult RunTool(const std::vector<std::string>& args) { return RunProcess(PLUMORA_SAVE_TOOL, args); }

// Gives a path, because the tool opens the file itself in a process of its own; FixtureBytes reads
// from the same folder for code called inside the test.
std::string Fixture(const char* name) { return std::string(PLUMORA_TEST_DIR) + "/nrbf/fixtures/" + name; }

// The arguments do not say which kind of file is meant, so the tool has to work that out before it
// can choose between the two messages.
TEST(SaveTool, ChecksBothKindsOfSaveFile) {
  ProcessResult powerUps = RunTool({"check", Fixture("powerups_reordered.bin")});
  EXPECT_EQ(powerUps.exitCode, 0);
  EXPECT_NE(powerUps.out.find("readable power-up table"), std::string::npos) << powerUps.out;
  ProcessResult achievements = RunTool({"check", Fixture("achievements_list.bin")});
  EXPECT_EQ(achievements.exitCode, 0);
  EXPECT_NE(achievements.out.find("readable achievement list"), std::string::npos) << achievements.out;
}

TEST(SaveTool, DumpsTheGraphAsJson) {
  ProcessResult run = RunTool({"dump", Fixture("powerups_first_start.bin")});
  // Parsing throws on text that is not JSON, so a failed run has to stop the test here.
  ASSERT_EQ(run.exitCode, 0);
  nlohmann::json json = nlohmann::json::parse(run.out);
  EXPECT_EQ(json["file"], "powerups");
  EXPECT_EQ(json["root"]["class"], "PowerUpData");
  const nlohmann::json& ups = json["root"]["members"]["powerUps"];
  ASSERT_EQ(ups.size(), 8u);
  EXPECT_EQ(ups[1]["members"]["title"], "Slow motion frequency");
  // The values are single-precision in the file. 0.2f widened to a double is about 0.200000003, so
  // this exact comparison holds only if the dump prints the short decimal of the float.
  EXPECT_EQ(ups[1]["members"]["powerUpValues"][0].get<double>(), 0.2);
  // Compared as text to pin the notation too: costs printed as 500.0 would be equal as numbers but
  // fail here.
  EXPECT_EQ(ups[3]["members"]["cost"].dump(), "[500,1000,2500,6000,10000]");

  // Slot 1 holds no record at all, while slot 2 holds a record whose title is absent; both have to
  // appear as JSON null. The exit code needs no check, since parsing empty output throws.
  nlohmann::json nulls = nlohmann::json::parse(RunTool({"dump", Fixture("powerups_nulls.bin")}).out);
  EXPECT_TRUE(nulls["root"]["members"]["powerUps"][1].is_null());
  EXPECT_TRUE(nulls["root"]["members"]["powerUps"][2]["members"]["title"].is_null());
}

TEST(SaveTool, ExitsWithOneForADamagedFile) {
  TempDir dir;
  std::vector<std::uint8_t> bytes = FixtureBytes("achievements.bin");
  // The fixture must hold at least 600 bytes, as that many are read from the buffer. Both streams
  // are temporaries, closed at the end of their statement, so the files are complete before the
  // tool opens them.
  std::ofstream(dir / "cut", std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), 600);
  std::ofstream(dir / "text") << "not a save file\n";
  for (const char* command : {"check", "dump"}) {
    for (const char* file : {"cut", "text"}) {
      ProcessResult run = RunTool({command, (dir / file).string()});
      EXPECT_EQ(run.exitCode, 1) << command << " " << file;
      // Damage has to be found before the first character is printed; a dump that wrote half of
      // its JSON and then failed would be caught here.
      EXPECT_EQ(run.out, "") << command << " " << file;
    }
  }
}

// Reads the whole file unchanged, which needs binary mode; a file that cannot be opened gives an
// empty vector rather than an error.
std::vector<std::uint8_t> Bytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Tables the format allows and the game refuses.
std::vector<std::pair<std::string, std::vector<std::uint8_t>>> RefusedTables() {
  PowerUpData pastTheTop = FirstStartPowerUps();
  // Power-up 3 has five costs, one for each step up, so its levels run from 0 to 5 and 6 is the
  // first one out of range.
  pastTheTop.powerUps[3].currentLevel = 6;
  PowerUpData nine = FirstStartPowerUps();
  // The ninth entry copies the eighth, so its own fields are ones a valid table holds and the
  // count is what gives it away.
  nine.powerUps.push_back(nine.powerUps.back());
  NrbfGraph empty(PowerUpFileSchema());
  NrbfRef root = empty.AddObject("PowerUpData");
  // The slots are left unset. The format can write a run of nulls as one record with a count, so a
  // few bytes can announce a huge array.
  empty.Set(root, "powerUps", empty.AddObjectArray("PowerUp", 1000000));
  empty.SetRoot(root);
  NrbfGraph record(PowerUpFileSchema());
  record.SetRoot(record.AddObject("PowerUp"));
  return {{"level_past_the_top", WritePowerUpFile(pastTheTop)},
          {"nine_power_ups", WritePowerUpFile(nine)},
          {"a_million_empty_slots", WriteNrbf(empty)},
          {"record_as_root", WriteNrbf(record)}};
}

TEST(SaveTool, ChecksAPowerUpFileByTheGamesOwnRules) {
  TempDir dir;
  std::vector<std::filesystem::path> files;
  for (const auto& [name, bytes] : RefusedTables()) {
    files.push_back(dir / name);
    std::ofstream(files.back(), std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                         static_cast<std::streamsize>(bytes.size()));
  }
  // Files join by the start of their name, so a new powerups file in either folder is covered
  // without a change here.
  for (const char* folder : {"nrbf/fixtures", "fuzz_corpus"}) {
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(PLUMORA_TEST_DIR) / folder)) {
      if (entry.path().filename().string().starts_with("powerups")) files.push_back(entry.path());
    }
  }
  int refused = 0;
  for (const std::filesystem::path& file : files) {
    SCOPED_TRACE(file.filename().string());
    // The game's own reader decides what to expect: the tool must accept what it reads as a table
    // and otherwise repeat its error word for word.
    PowerUpFileRead game = ReadPowerUpFile(Bytes(file));
    ProcessResult tool = RunTool({"check", file.string()});
    if (game.status == PowerUpFileStatus::Table) {
      EXPECT_EQ(tool.exitCode, 0) << tool.err;
      continue;
    }
    ++refused;
    EXPECT_EQ(tool.exitCode, 1);
    EXPECT_EQ(tool.out, "");
    EXPECT_EQ(tool.err, file.string() + ": damaged power-up table: " + game.error + "\n");
  }
  // Without this count the loop would also pass if no file were refused.
  EXPECT_GE(refused, 6) << "the four tables above and the fixtures with absent records";
}

// An achievement list the format allows and the game refuses: a record the list lacks would
// be reported by index long after the file was read.
TEST(SaveTool, ChecksAnAchievementFileByTheGamesOwnRules) {
  const std::string file = Fixture("achievements_shared_ids.bin");
  const AchievementFileRead game = ReadAchievementFile(FixtureBytes("achievements_shared_ids.bin"));
  ASSERT_FALSE(game.data);
  EXPECT_EQ(game.error, "achievement 2 is absent");
  ProcessResult check = RunTool({"check", file});
  EXPECT_EQ(check.exitCode, 1);
  EXPECT_EQ(check.err, file + ": damaged achievement list: achievement 2 is absent\n");
  // Only check applies the game's rules; dump asks no more than that the format can be read, so
  // the same file gives 1 there and 0 here.
  EXPECT_EQ(RunTool({"dump", file}).exitCode, 0) << "the format itself reads, and shows what is there";
}

TEST(SaveTool, ExitsWithTwoForWrongUsage) {
  // In order: no command, no file, an unknown command, a file that does not exist and one argument
  // too many. A missing file counts as wrong usage (2), not as damage (1).
  const std::vector<std::string> wrong[] = {{}, {"check"}, {"frobnicate", "x"}, {"check", "/no/such/save/file"},
                                            {"dump", "a", "b"}};
  for (const std::vector<std::string>& args : wrong) {
    const ProcessResult run = RunTool(args);
    EXPECT_EQ(run.exitCode, 2) << testing::PrintToString(args);
    EXPECT_EQ(run.out, "") << testing::PrintToString(args);
  }
}

}  // namespace
}  // namespace plumora::test
