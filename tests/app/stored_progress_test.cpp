// Progress values the settings file holds in a form the game never writes (edited by hand,
// left by another version) come through a whole run without wrapping round or being lowered.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "support/run_process.h"
#include "support/sql_file.h"
#include "support/temp_dir.h"

namespace plumora {
namespace {

struct EditedCase {
  const char* name;
  const char* key;
  /// The value as an SQL literal, stored over what the game wrote.
  const char* stored;
  /// What the file holds after a run that earned `coins`, as StoredInFile words it.
  std::function<std::string(int coins)> after;
};

std::string Integer(long long value) { return "integer " + std::to_string(value); }

TEST(StoredProgress, EditedValuesComeThroughARunWithoutWrappingOrBeingLowered) {
  const EditedCase cases[] = {
      {"the largest coin count stays the largest", "currency", "2147483647", [](int) { return Integer(2147483647); }},
      {"a count past 32 bits is held at the largest", "currency", "5000000000",
       [](int) { return Integer(2147483647); }},
      {"a negative count starts again from 0", "currency", "-500", [](int coins) { return Integer(coins); }},
      {"coins stored as text", "currency", "'250'", [](int coins) { return Integer(250 + coins); }},
      {"coins stored as a real number", "currency", "250.0", [](int coins) { return Integer(250 + coins); }},
      {"a best score past 32 bits is kept", "Highscore", "1099511627776", [](int) { return Integer(1099511627776); }},
      {"a best score stored as text is kept", "Highscore", "'5000'", [](int) { return std::string("text '5000'"); }},
      {"a best score stored as a real number is kept", "Highscore", "5000.0",
       [](int) { return std::string("real 5000.0"); }},
  };
  for (const EditedCase& c : cases) {
    SCOPED_TRACE(c.name);
    test::TempDir dir;
    const std::string data = dir.Path().string();
    ASSERT_EQ(test::RunProcess(PLUMORA_BINARY, {"--headless", "--frames", "1", "--data-dir", data}).exitCode, 0);
    test::RunSql(dir / "settings.db", std::string("INSERT OR REPLACE INTO settings (key, value) VALUES ('") + c.key +
                                          "', " + c.stored + ")");

    // Seed 2 earns coins, dies twice and reaches the game-over panel within three minutes.
    test::ProcessResult run = test::RunProcess(
        PLUMORA_BINARY, {"--headless", "--autopilot", "--scene", "Game", "--seed", "2", "--frames", "10800", "--data-dir", data});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const nlohmann::json line = nlohmann::json::parse(run.out);
    ASSERT_EQ(line["deaths"], 2) << "the run should end on the game-over panel";
    ASSERT_GT(line["coins"].get<int>(), 0);
    ASSERT_LT(line["score"].get<int>(), 5000);
    EXPECT_EQ(test::StoredInFile(dir.Path(), c.key), c.after(line["coins"].get<int>()));
  }
}

}  // namespace
}  // namespace plumora
