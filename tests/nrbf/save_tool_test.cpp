// plumora-save as a user runs it: its output and its exit codes.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "save_fixtures.h"
#include "support/temp_dir.h"

namespace plumora::test {
namespace {

struct ToolRun {
  int exitCode = -1;
  std::string out;
};

/// Runs the tool with `arguments` (already quoted for the shell), stderr discarded.
ToolRun RunTool(const std::string& arguments) {
  std::string command = std::string("'") + PLUMORA_SAVE_TOOL + "' " + arguments + " 2>/dev/null";
  ToolRun run;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return run;
  char buffer[4096];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) run.out.append(buffer, n);
  int status = pclose(pipe);
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

std::string Fixture(const char* name) { return std::string("'") + PLUMORA_TEST_DIR + "/nrbf/fixtures/" + name + "'"; }

TEST(SaveTool, ChecksBothKindsOfSaveFile) {
  ToolRun powerUps = RunTool("check " + Fixture("powerups_reordered.bin"));
  EXPECT_EQ(powerUps.exitCode, 0);
  EXPECT_NE(powerUps.out.find("readable power-up table"), std::string::npos) << powerUps.out;
  ToolRun achievements = RunTool("check " + Fixture("achievements_list.bin"));
  EXPECT_EQ(achievements.exitCode, 0);
  EXPECT_NE(achievements.out.find("readable achievement list"), std::string::npos) << achievements.out;
}

TEST(SaveTool, DumpsTheGraphAsJson) {
  ToolRun run = RunTool("dump " + Fixture("powerups_first_start.bin"));
  ASSERT_EQ(run.exitCode, 0);
  nlohmann::json json = nlohmann::json::parse(run.out);
  EXPECT_EQ(json["file"], "powerups");
  EXPECT_EQ(json["root"]["class"], "PowerUpData");
  const nlohmann::json& ups = json["root"]["members"]["powerUps"];
  ASSERT_EQ(ups.size(), 8u);
  EXPECT_EQ(ups[1]["members"]["title"], "Slow motion frequency");
  EXPECT_EQ(ups[1]["members"]["powerUpValues"][0].get<double>(), 0.2);
  EXPECT_EQ(ups[3]["members"]["cost"].dump(), "[500,1000,2500,6000,10000]");

  nlohmann::json nulls = nlohmann::json::parse(RunTool("dump " + Fixture("powerups_nulls.bin")).out);
  EXPECT_TRUE(nulls["root"]["members"]["powerUps"][1].is_null());
  EXPECT_TRUE(nulls["root"]["members"]["powerUps"][2]["members"]["title"].is_null());
}

TEST(SaveTool, ExitsWithOneForADamagedFile) {
  TempDir dir;
  std::vector<std::uint8_t> bytes = FixtureBytes("achievements.bin");
  std::ofstream(dir / "cut", std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), 600);
  std::ofstream(dir / "text") << "not a save file\n";
  for (const char* command : {"check", "dump"}) {
    for (const char* file : {"cut", "text"}) {
      ToolRun run = RunTool(std::string(command) + " '" + (dir / file).string() + "'");
      EXPECT_EQ(run.exitCode, 1) << command << " " << file;
      EXPECT_EQ(run.out, "") << command << " " << file;
    }
  }
}

TEST(SaveTool, ExitsWithTwoForWrongUsage) {
  for (const char* arguments : {"", "check", "frobnicate x", "check /no/such/save/file", "dump a b"}) {
    EXPECT_EQ(RunTool(arguments).exitCode, 2) << arguments;
  }
}

}  // namespace
}  // namespace plumora::test
