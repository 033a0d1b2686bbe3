/*
 * Runs the game binary as a separate headless process on one data directory per test, so what one
 * run stores is there for the next. StartWithCoins plays a frame before it calls Store, because
 * Store inserts into a settings table it does not create itself. Play writes its script to a file
 * and parses the run's first output line.
 */
#include "journey.h"

#include <fstream>

#include "platform/core/engine.h"
#include "scenes/scene_list.h"
#include "support/sql_file.h"

namespace plumora::test {

void Journey::StartWithCoins(int coins) {
  std::filesystem::create_directories(Data());
  ASSERT_EQ(RunProcess(PLUMORA_BINARY, {"--headless", "--frames", "1", "--data-dir", Data().string()}).exitCode, 0);
  Store("currency", coins);
}

void Journey::Store(const std::string& key, int value) {
  RunSql(Data() / "settings.db",
         "INSERT OR REPLACE INTO settings (key, value) VALUES ('" + key + "', " + std::to_string(value) + ")");
}

ProcessResult Journey::Play(const std::string& scene, int frames, const std::string& script,
                            const std::vector<std::string>& more) {
  std::vector<std::string> args{"--headless", "--frames", std::to_string(frames), "--scene", scene,
                                "--data-dir", Data().string()};
  if (!script.empty()) {
    std::ofstream(dir / "script.txt") << script;
    args.insert(args.end(), {"--input", (dir / "script.txt").string()});
  }
  args.insert(args.end(), more.begin(), more.end());
  ProcessResult run = RunProcess(PLUMORA_BINARY, args);
  // Parsed without exceptions: bad output leaves a discarded value in `line`. Without a newline,
  // the whole output is parsed.
  line = nlohmann::json::parse(run.out.substr(0, run.out.find('\n')), nullptr, false);
  return run;
}

nlohmann::json ReadDump(const std::string& file) {
  std::ifstream in(file);
  return nlohmann::json::parse(in, nullptr, false);
}

std::optional<nlohmann::json> Visible(const nlohmann::json& dump, const std::string& name) {
  if (!dump.contains("widgets")) return std::nullopt;
  for (const nlohmann::json& widget : dump["widgets"]) {
    const std::string path = widget["path"];
    // The slash keeps "Button" from matching a path that ends in "/okButton".
    if (widget["name"] == name || (path.size() > name.size() && path.ends_with("/" + name))) return widget;
  }
  return std::nullopt;
}

bool HasScene(const std::string& name) {
  Engine engine;
  RegisterScenes(engine);
  return engine.HasScene(name);
}

}  // namespace plumora::test
