// A settings file the game may read but not write: the run plays on in memory and says so
// once, instead of once for every coin.
#include <gtest/gtest.h>
#include <unistd.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "support/run_process.h"
#include "support/sql_file.h"
#include "support/temp_dir.h"

namespace plumora {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> LinesWith(const std::string& text, const std::string& part) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    if (line.find(part) != std::string::npos) lines.push_back(line);
  }
  return lines;
}

TEST(UnwritableSettings, AReadOnlySettingsFileIsReportedOnceForAWholeRun) {
  test::TempDir dir;
  const std::string data = dir.Path().string();
  ASSERT_EQ(test::RunProcess(PLUMORA_BINARY, {"--headless", "--frames", "1", "--data-dir", data}).exitCode, 0);
  test::RunSql(dir / "settings.db", "INSERT OR REPLACE INTO settings (key, value) VALUES ('currency', 700)");

  std::vector<std::string> args{PLUMORA_BINARY, "--headless", "--autopilot", "--scene", "Game", "--seed", "2",
                                "--frames",     "10800",      "--data-dir",  data};
  std::string program = PLUMORA_BINARY;
  if (::geteuid() == 0) {
    // Permissions do not hold root back: the game runs as nobody (util-linux's setpriv), in a
    // directory it may write to, beside a settings file it may only read.
    program = "/usr/bin/setpriv";
    if (!fs::exists(program)) GTEST_SKIP() << "running as root without " << program << " to run the game as nobody";
    fs::permissions(dir.Path(), fs::perms::all);
    for (const char* save : {"powerups", "achievements"}) {
      fs::permissions(dir / save, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    }
    args.insert(args.begin(), {"--reuid=65534", "--regid=65534", "--clear-groups"});
  } else {
    fs::permissions(dir / "settings.db", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    args.erase(args.begin());
  }
  test::ProcessResult run = test::RunProcess(program, args);

  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_GT(nlohmann::json::parse(run.out)["coins"].get<int>(), 0) << "coins were earned, and could not be kept";
  std::vector<std::string> errors = LinesWith(run.err, "[error]");
  ASSERT_EQ(errors.size(), 1u) << run.err;
  EXPECT_NE(errors[0].find("settings.db"), std::string::npos) << errors[0];
  EXPECT_NE(errors[0].find("kept in memory"), std::string::npos) << errors[0];
  EXPECT_EQ(LinesWith(run.err, "settings").size(), 1u) << run.err;
  EXPECT_EQ(test::StoredInFile(dir.Path(), "currency"), "integer 700");
}

}  // namespace
}  // namespace plumora
