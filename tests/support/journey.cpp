/*
 * Drives the game binary as a child process and reads back what it leaves in one temporary folder.
 * Run writes the script there, starts the game on the data directory inside it and parses its
 * standard output as JSON. Dump reads a JSON file from the same folder, which the widget lookups
 * then search. Stored values are put straight into the settings database with SQL, outside a run.
 */
#include "support/journey.h"

#include <fstream>
#include <iterator>

#include "progress/power_up_file.h"
#include "support/sql_file.h"

#include "support/sql_file.h"

namespace plumora::test {

GameRun Journey::Run(int frames, const std::string& script, const std::vector<std::string>& extra,
                     const std::vector<std::string>& launcher) {
  std::string text = script;
  for (std::size_t at = text.find("{dir}"); at != std::string::npos; at = text.find("{dir}", at)) {
    text.replace(at, 5, dir_.Path().string());
  }
  std::ofstream(dir_ / "script.txt") << text;
  std::filesystem::create_directories(Data());
  std::vector<std::string> args{"--headless", "--frames", std::to_string(frames), "--data-dir", Data().string(),
                                "--input", (dir_ / "script.txt").string()};
  args.insert(args.end(), extra.begin(), extra.end());
  std::string program = PLUMORA_BINARY;
  if (!launcher.empty()) {
    // The game goes in front of its own arguments, then the launcher's arguments go in front of
    // the game: launcher {"a", "b"} ends up as a, b, the game, --headless and so on.
    args.insert(args.begin(), program);
    args.insert(args.begin(), launcher.begin() + 1, launcher.end());
    program = launcher.front();
  }
  GameRun played{RunProcess(program, args), nullptr};
  // With exceptions off, output that is not JSON gives a discarded value instead of a throw.
  played.line = nlohmann::json::parse(played.process.out, nullptr, false);
  EXPECT_EQ(played.process.exitCode, 0) << played.process.err;
  return played;
}

void Journey::Store(const std::string& key, int value) const {
  RunSql(Data() / "settings.db",
         "INSERT OR REPLACE INTO settings (key, value) VALUES ('" + key + "', " + std::to_string(value) + ")");
}

nlohmann::json Journey::Dump(const std::string& name) const {
  std::ifstream in(dir_ / name);
  nlohmann::json dump = nlohmann::json::parse(in, nullptr, false);
  EXPECT_TRUE(dump.is_object()) << "no dump " << name;
  return dump;
}

void Journey::Store(const std::string& key, int value) {
  if (!std::filesystem::exists(Data() / "settings.db")) {
    std::filesystem::create_directories(Data());
    // One frame is enough for the game to create the database and its table.
    ASSERT_EQ(RunProcess(PLUMORA_BINARY, {"--headless", "--frames", "1", "--data-dir", Data().string()}).exitCode, 0);
  }
  RunSql(Data() / "settings.db",
         "INSERT OR REPLACE INTO settings (key, value) VALUES ('" + key + "', " + std::to_string(value) + ")");
}

namespace {

// Returns the first match as a pointer into `dump`, so it is valid only while `dump` lives. The
// slash in the path test keeps "Button" from matching a path that ends in "PlayButton".
const nlohmann::json* Find(const nlohmann::json& dump, const std::string& name) {
  if (!dump.is_object()) return nullptr;
  for (const nlohmann::json& widget : dump["widgets"]) {
    if (widget["name"] == name || widget["path"].get<std::string>().ends_with("/" + name)) return &widget;
  }
  return nullptr;
}

}  // namespace

nlohmann::json Widget(const nlohmann::json& dump, const std::string& name) {
  if (const nlohmann::json* widget = Find(dump, name)) return *widget;
  ADD_FAILURE() << "no visible widget " << name;
  return nullptr;
}

bool Visible(const nlohmann::json& dump, const std::string& name) { return Find(dump, name) != nullptr; }

int PowerUpLevelInFile(const std::filesystem::path& dataDirectory, int idx) {
  std::ifstream in(dataDirectory / "powerups", std::ios::binary);
  const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
  const PowerUpFileRead read = ReadPowerUpFile(bytes);
  return read.data ? read.data->powerUps[static_cast<std::size_t>(idx)].currentLevel : -1;
}

}  // namespace plumora::test
