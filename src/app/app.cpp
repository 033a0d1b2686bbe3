#include "app/app.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <random>
#include <string>

#include "app/front_end.h"
#include "app/options.h"
#include "app/run_summary.h"
#include "platform/core/engine.h"
#include "platform/log/log.h"
#include "platform/random/random.h"
#include "platform/render/message_box.h"
#include "platform/storage/data_directory.h"
#include "platform/storage/data_directory_lock.h"
#include "platform/storage/stored_settings.h"
#include "scenes/scene_list.h"

namespace plumora {

namespace {

constexpr int kStartupFailure = 1;
constexpr int kUsageError = 2;

void Fail(const std::string& line) { std::fprintf(stderr, "%s\n", line.c_str()); }

// The data directory, locked for this game alone, and the settings inside it; false after
// one error line. A second game on the directory leaves before it touches any file there.
bool OpenStorage(const Options& options, DataDirectoryLock& lock) {
  std::filesystem::path directory;
  if (options.dataDir) {
    directory = *options.dataDir;
  } else if (std::optional<std::filesystem::path> fallback = DataDirectory::Default()) {
    directory = *fallback;
  } else {
    Fail("plumora: this system has no place for game data; pass --data-dir DIR");
    return false;
  }
  if (std::optional<std::string> busy = lock.Take(directory)) {
    // Started from a desktop icon there is no terminal to read the line in.
    if (!options.headless) ShowErrorMessage("Plumora", "Plumora is already running: " + *busy + ".");
    Fail("plumora: " + *busy);
    return false;
  }
  if (auto problem = DataDirectory::Set(directory)) {
    Fail("plumora: " + *problem + (options.dataDir ? "" : "; pass --data-dir DIR"));
    return false;
  }
  // A settings file that cannot be used is reported by the store itself, once.
  StoredSettings::UseSqlite(DataDirectory::Path());
  return true;
}

std::string SceneList(const Engine& engine) {
  std::string list;
  for (const std::string& name : engine.SceneNames()) list += (list.empty() ? "" : ", ") + name;
  return list;
}

int RunHeadless(Engine& engine, const Options& options) {
  const int frames = *options.frames;
  const int shotFrame = options.atFrame.value_or(frames);
  const double frameSeconds = 1.0 / options.fps;
  bool shotOk = true;
  auto started = std::chrono::steady_clock::now();
  for (int frame = 1; frame <= frames; ++frame) {
    engine.Frame(frameSeconds);
    if (options.screenshot && frame == shotFrame) shotOk = CaptureScreenshot(engine, *options.screenshot);
  }
  auto wall = std::chrono::steady_clock::now() - started;
  engine.SendApplicationQuit();
  StoredSettings::Save();

  RunSummary summary = CollectRunSummary(engine);
  nlohmann::ordered_json line;
  line["frames"] = frames;
  line["seconds"] = std::round(engine.GetClock().UnscaledElapsed() * 1e6) / 1e6;
  line["wall_ms"] = std::chrono::duration<double, std::milli>(wall).count();
  line["score"] = summary.score;
  line["coins"] = summary.coins;
  line["deaths"] = summary.deaths;
  line["scene"] = engine.ActiveScene();
  std::printf("%s\n", line.dump().c_str());
  std::fflush(stdout);
  return shotOk ? 0 : kStartupFailure;
}

}  // namespace

int RunApp(int argc, const char* const* argv) {
  auto parsed = ParseCommandLine(argc, argv);
  if (auto* exit = std::get_if<CommandLineExit>(&parsed)) {
    std::fprintf(exit->code == 0 ? stdout : stderr, "%s\n", exit->message.c_str());
    return exit->code;
  }
  const Options& options = std::get<Options>(parsed);
  // Held until the game has quit, so it outlives everything that may still write.
  DataDirectoryLock lock;

  Engine engine;
  RegisterScenes(engine);
  const std::string scene = options.scene.value_or(kStartScene);
  // A usage error, like a bad flag: refused before anything is created.
  if (!engine.HasScene(scene)) {
    Fail("plumora: unknown scene '" + scene + "' (scenes: " + SceneList(engine) + ")");
    return kUsageError;
  }
  if (!OpenStorage(options, lock)) return kStartupFailure;

  // A windowed game without a seed gets a fresh one; headless runs repeat exactly.
  std::uint64_t seed = options.seed.value_or(options.headless ? 1 : std::random_device{}());
  Random::Seed(seed);

  AddFrontEndModules(engine, options);
  engine.LoadSceneNow(scene);
  int code = options.headless ? RunHeadless(engine, options) : RunWindowed(engine, options);
  StoredSettings::Save();
  return code;
}

}  // namespace plumora
