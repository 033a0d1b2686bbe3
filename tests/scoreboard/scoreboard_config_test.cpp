// The game's score-board configuration: scoreboard.json in the data directory over the
// defaults built in.
#include <fstream>

#include <gtest/gtest.h>

#include "services/scoreboard_config.h"
#include "support/temp_dir.h"

namespace plumora {
namespace {

// The directory is empty: a missing file is no error and yields the defaults. The port is left
// open here, since rfind from position 0 checks only how the address begins.
TEST(ScoreboardConfig, DefaultsPointAtALocalBoard) {
  test::TempDir dir;
  const ScoreboardConfigLoad load = LoadScoreboardConfig(dir.Path());
  EXPECT_FALSE(load.error);
  EXPECT_EQ(load.config.baseUrl.rfind("http://127.0.0.1:", 0), 0u) << load.config.baseUrl;
  EXPECT_TRUE(load.config.baseUrl.ends_with("/leaderboards_database/"));
  EXPECT_EQ(load.config.privateKey.size(), 14u);
}

TEST(ScoreboardConfig, FileOverridesWhatItNames) {
  test::TempDir dir;
  // The temporary stream closes at the end of the statement, so the text is on disk before the
  // load reads it.
  std::ofstream(dir / kScoreboardConfigFile) << R"({"baseUrl": "https://board.example/leaderboards_database/"})";
  ScoreboardConfigLoad load = LoadScoreboardConfig(dir.Path());
  EXPECT_FALSE(load.error);
  EXPECT_EQ(load.config.baseUrl, "https://board.example/leaderboards_database/");
  EXPECT_EQ(load.config.privateKey, DefaultScoreboardConfig().privateKey);

  // Opening the file again truncates it, so nothing of the first text remains.
  std::ofstream(dir / kScoreboardConfigFile) << R"({"baseUrl": "http://127.0.0.2:9000/lb/", "privateKey": "abcdefghijklmn"})";
  load = LoadScoreboardConfig(dir.Path());
  EXPECT_FALSE(load.error);
  EXPECT_EQ(load.config.baseUrl, "http://127.0.0.2:9000/lb/");
  EXPECT_EQ(load.config.privateKey, "abcdefghijklmn");
}

// One bad value discards the whole file: in the last case the key is well formed, yet the null
// baseUrl leaves both settings at their defaults.
TEST(ScoreboardConfig, DamagedFileKeepsTheDefaultsAndSaysWhyWithoutTheSecret) {
  const struct {
    const char* text;
    const char* says;
  } cases[] = {
      {R"({"privateKey": "s3cr3t-s3cr3t!", "baseUrl": )", "is not valid JSON"},
      {R"(["http://x/"])", "must hold a JSON object"},
      {R"({"baseUrl": 42})", "\"baseUrl\" must be a text"},
      {R"({"baseUrl": "ftp://x/leaderboards_database/"})", "must start with http:// or https://"},
      {R"({"baseUrl": "http://x/leaderboards_database"})", "must end with \"/\""},
      {R"({"privateKey": ""})", "\"privateKey\" must not be empty"},
      {R"({"privateKey": "s3cr3t-s3cr3t!", "baseUrl": null})", "\"baseUrl\" must be a text"},
  };
  for (const auto& c : cases) {
    // A fresh directory for each case keeps one file from affecting the next.
    test::TempDir dir;
    std::ofstream(dir / kScoreboardConfigFile) << c.text;
    const ScoreboardConfigLoad load = LoadScoreboardConfig(dir.Path());
    ASSERT_TRUE(load.error) << c.text;
    EXPECT_NE(load.error->find(c.says), std::string::npos) << *load.error;
    EXPECT_NE(load.error->find(kScoreboardConfigFile), std::string::npos) << *load.error;
    // The message names the file and the reason but must not quote the key. The first case is cut
    // off after the key, so a parser error that echoed its input would show it.
    EXPECT_EQ(load.error->find("s3cr3t"), std::string::npos) << *load.error;
    EXPECT_EQ(load.config.baseUrl, DefaultScoreboardConfig().baseUrl);
    EXPECT_EQ(load.config.privateKey, DefaultScoreboardConfig().privateKey);
  }
}

}  // namespace
}  // namespace plumora
