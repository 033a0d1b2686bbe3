// plumora-level: says whether the game would play a level file, by the game's own rules.
//   plumora-level check FILE...   one line per file: playable, or the line that refuses it
// Exit codes: 0 every file playable, 1 a file refused (or unreadable), 2 wrong usage.
#include <cstdio>
#include <filesystem>
#include <string>
#include <variant>
#include <vector>

#include <CLI/CLI.hpp>

#include "levels/level_file.h"
#include "platform/core/assets.h"

namespace {

constexpr int kPlayable = 0;
constexpr int kRefused = 1;
constexpr int kUsage = 2;

bool Check(const std::string& path) {
  // The asset reader takes a path that starts with "/" as it stands.
  const std::string absolute = std::filesystem::absolute(path).lexically_normal().string();
  const std::optional<std::string> text = plumora::Assets::Read(absolute);
  if (!text) {
    std::fprintf(stderr, "level %s: the file: cannot be read\n", path.c_str());
    return false;
  }
  auto level = plumora::ParseLevel(*text, path);
  if (const auto* problem = std::get_if<std::string>(&level)) {
    std::fprintf(stderr, "%s\n", problem->c_str());
    return false;
  }
  const auto& layout = std::get<plumora::LevelLayout>(level);
  const int entries = static_cast<int>(layout.walk.size());
  std::printf("%s: playable: level %d \"%s\", %zu rings in %d passes, target %d of at most %d\n", path.c_str(), layout.id,
              layout.name.c_str(), layout.rings.size(), entries, layout.scoreToAchieve, plumora::MaxLevelScore(entries));
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Checks level files by the game's rules."};
  app.require_subcommand(1);
  std::vector<std::string> files;
  CLI::App* check = app.add_subcommand("check", "whether the game would play each FILE");
  check->add_option("FILE", files, "level files")->required();
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    const int code = app.exit(error);
    return code == 0 ? kPlayable : kUsage;
  }
  bool all = true;
  for (const std::string& file : files) all = Check(file) && all;
  return all ? kPlayable : kRefused;
}
