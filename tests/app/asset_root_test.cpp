// The game finds its assets when it runs, wherever it was installed: a copy of the game in a
// temporary directory reads the assets laid out beside it, not the source tree's.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "support/run_process.h"
#include "support/temp_dir.h"

namespace plumora {
namespace {

namespace fs = std::filesystem;

struct Layout {
  const char* name;
  /// Where the executable goes and where its assets go, inside the temporary directory.
  const char* executable;
  const char* assets;
  /// Named by PLUMORA_ASSETS instead of being found.
  bool chosen = false;
};

class AssetRoot : public ::testing::TestWithParam<Layout> {};

TEST_P(AssetRoot, IsFoundAtRunTime) {
  const Layout& layout = GetParam();
  test::TempDir dir;
  const fs::path game = dir / layout.executable;
  const fs::path assets = dir / layout.assets;
  fs::create_directories(game.parent_path());
  fs::create_directories(assets.parent_path());
  fs::copy_file(PLUMORA_BINARY, game);
  fs::copy(fs::path(PLUMORA_TEST_DIR) / "../assets", assets, fs::copy_options::recursive);
  // A damaged catalogue in the copy shows in the log which file the game read.
  std::ofstream(assets / "catalogue/skins.json", std::ios::trunc) << "{";
  if (layout.chosen) setenv("PLUMORA_ASSETS", assets.c_str(), 1);
  const test::ProcessResult run =
      test::RunProcess(game.string(), {"--headless", "--frames", "2", "--data-dir", (dir / "data").string()});
  unsetenv("PLUMORA_ASSETS");
  EXPECT_EQ(run.exitCode, 0) << run.err;
  const std::string expected = "progress: catalogue " + fs::weakly_canonical(assets).string() + "/catalogue/skins.json";
  // The root may be written with a "bin/../share" detour: compare what it names.
  const std::size_t at = run.err.find("progress: catalogue ");
  ASSERT_NE(at, std::string::npos) << run.err;
  const std::size_t from = at + std::string("progress: catalogue ").size();
  const std::string file = run.err.substr(from, run.err.find(' ', from) - from);
  EXPECT_EQ("progress: catalogue " + fs::weakly_canonical(file).string(), expected);
}

INSTANTIATE_TEST_SUITE_P(Layouts, AssetRoot,
                         ::testing::Values(Layout{"BesideTheExecutable", "game/plumora", "game/assets"},
                                           Layout{"Installed", "usr/bin/plumora", "usr/share/plumora/assets"},
                                           Layout{"ChosenByTheEnvironment", "game/plumora", "elsewhere", true}),
                         [](const auto& layoutInfo) { return std::string(layoutInfo.param.name); });

}  // namespace
}  // namespace plumora
