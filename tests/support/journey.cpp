#include "support/journey.h"

#include <fstream>

namespace plumora::test {

GameRun Journey::Run(int frames, const std::string& script, const std::vector<std::string>& extra) {
  std::string text = script;
  for (std::size_t at = text.find("{dir}"); at != std::string::npos; at = text.find("{dir}", at)) {
    text.replace(at, 5, dir_.Path().string());
  }
  std::ofstream(dir_ / "script.txt") << text;
  std::filesystem::create_directories(Data());
  std::vector<std::string> args{"--headless", "--frames", std::to_string(frames), "--data-dir", Data().string(),
                                "--input", (dir_ / "script.txt").string()};
  args.insert(args.end(), extra.begin(), extra.end());
  GameRun played{RunProcess(PLUMORA_BINARY, args), nullptr};
  played.line = nlohmann::json::parse(played.process.out, nullptr, false);
  EXPECT_EQ(played.process.exitCode, 0) << played.process.err;
  return played;
}

nlohmann::json Journey::Dump(const std::string& name) const {
  std::ifstream in(dir_ / name);
  nlohmann::json dump = nlohmann::json::parse(in, nullptr, false);
  EXPECT_TRUE(dump.is_object()) << "no dump " << name;
  return dump;
}

nlohmann::json Widget(const nlohmann::json& dump, const std::string& name) {
  if (dump.is_object()) {
    for (const nlohmann::json& widget : dump["widgets"]) {
      if (widget["name"] == name) return widget;
    }
  }
  ADD_FAILURE() << "no visible widget " << name;
  return nullptr;
}

bool Visible(const nlohmann::json& dump, const std::string& name) {
  if (!dump.is_object()) return false;
  for (const nlohmann::json& widget : dump["widgets"]) {
    if (widget["name"] == name) return true;
  }
  return false;
}

}  // namespace plumora::test
