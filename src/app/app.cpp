#include "app/app.h"

#include <algorithm>
#include <chrono>
#include <memory>
#include <cstdio>
#include <optional>
#include <random>
#include <string>
#include <thread>

#include "app/front_end.h"
#include "app/options.h"
#include "app/run_stats.h"
#include "app/run_summary.h"
#include "levels/level_file.h"
#include "platform/core/engine.h"
#include "platform/log/log.h"
#include "platform/random/random.h"
#include "platform/render/message_box.h"
#include "platform/script/input_actions.h"
#include "platform/script/input_script.h"
#include "platform/script/script_runner.h"
#include "platform/storage/data_directory.h"
#include "platform/storage/data_directory_lock.h"
#include "platform/storage/stored_settings.h"
#include "platform/ui/screen_dump.h"
#include "platform/ui/widget_finder.h"
#include "progress/main_game_manager.h"
#include "scenes/scene_list.h"

namespace plumora {

namespace {

constexpr int kStartupFailure = 1;
constexpr int kUsageError = 2;
constexpr int kScriptFailure = 3;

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

// Runs the frames back to back (or at the pace of `--realtime`); `stats` receives the end of
// the first frame and the wall time of the slowest one, what a player would have felt as a hitch.
int RunHeadless(Engine& engine, const Options& options, RunStats& stats) {
  using Clock = std::chrono::steady_clock;
  const int frames = *options.frames;
  const int shotFrame = options.atFrame.value_or(frames);
  const double frameSeconds = 1.0 / options.fps;
  bool shotOk = true;
  const Clock::time_point first = Clock::now();
  for (int frame = 1; frame <= frames; ++frame) {
    const Clock::time_point before = Clock::now();
    engine.Frame(frameSeconds);
    if (frame == 1) stats.start.End("first_frame");
    const double frameMs = std::chrono::duration<double, std::milli>(Clock::now() - before).count();
    stats.longestFrameMs = std::max(stats.longestFrameMs.value_or(0), frameMs);
    if (options.realtime) {
      std::this_thread::sleep_until(first + std::chrono::duration_cast<Clock::duration>(
                                                std::chrono::duration<double>(frame * frameSeconds)));
    }
    if (options.screenshot && frame == shotFrame) shotOk = CaptureScreenshot(engine, *options.screenshot);
    if (ScriptFailed(engine)) break;
  }
  engine.SendApplicationQuit();
  return shotOk ? 0 : kStartupFailure;
}

// Everything a run keeps until it ends. In a browser the page's frames run on after RunApp
// has returned, so it lives on the heap, held by the windowed session's last word.
struct AppRun {
  Options options;
  RunStats stats;
  // Held until the game has quit, so it outlives everything that may still write.
  DataDirectoryLock lock;
  Engine engine;
  std::chrono::steady_clock::time_point started;
  int code = 0;
};

// What the run leaves behind once its frames are over: the screen dump, the JSON line and
// the script's failure, which sets the exit code after the line is out.
int FinishRun(AppRun& run, int code) {
  Engine& engine = run.engine;
  const Options& options = run.options;
  const double wallMs =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - run.started).count();
  if (options.dumpUi) {
    WidgetFinder finder;
    if (!WriteScreenDump(engine, finder, *options.dumpUi)) code = kStartupFailure;
  }
  if (options.headless || options.frames) {
    std::printf("%s\n", RunLine(engine, wallMs, options.stats ? &run.stats : nullptr).c_str());
    std::fflush(stdout);
  }
  const InputActions* actions = engine.GetModule<InputActions>();
  if (ScriptFailed(engine)) {
    Fail(actions->Script()->Failure());
    code = kScriptFailure;
  } else if (actions != nullptr && actions->FailedWrites() > 0 && code == 0) {
    code = kStartupFailure;
  }
  StoredSettings::Save();
  return code;
}

}  // namespace

int RunApp(int argc, const char* const* argv) {
  auto run = std::make_shared<AppRun>();
  RunStats& stats = run->stats;
  auto parsed = ParseCommandLine(argc, argv);
  if (auto* exit = std::get_if<CommandLineExit>(&parsed)) {
    std::fprintf(exit->code == 0 ? stdout : stderr, "%s\n", exit->message.c_str());
    return exit->code;
  }
  run->options = std::get<Options>(parsed);
  const Options& options = run->options;
  Engine& engine = run->engine;
  RegisterScenes(engine);
  const std::string scene = options.scene.value_or(kStartScene);
  // Usage errors, like a bad flag: refused before anything is created.
  if (!engine.HasScene(scene)) {
    Fail("plumora: unknown scene '" + scene + "' (scenes: " + SceneList(engine) + ")");
    return kUsageError;
  }
  std::optional<InputScript> script;
  if (options.input) {
    auto loaded = LoadInputScript(*options.input);
    if (auto* problem = std::get_if<std::string>(&loaded)) {
      Fail(*problem);
      return kUsageError;
    }
    script = std::move(std::get<InputScript>(loaded));
  }
  stats.start.End("setup");
  if (!OpenStorage(options, run->lock)) return kStartupFailure;
  stats.start.End("storage");

  // A windowed game without a seed gets a fresh one; headless runs repeat exactly.
  std::uint64_t seed = options.seed.value_or(options.headless ? 1 : std::random_device{}());
  Random::Seed(seed);

  AddFrontEndModules(engine, options);
  stats.start.End("modules");
  engine.LoadSceneNow(scene);
  stats.start.End("scene");
  // A level named on the command line is chosen as the level selector chooses one, so
  // finishing it counts.
  if (const std::optional<int> level = LevelOfScene(scene)) {
    if (MainGameManager* store = MainGameManager::instance.Get()) store->currentPlayingLevel = *level;
  }
  if (script) engine.GetModule<InputActions>()->Play(std::move(*script));
  run->started = std::chrono::steady_clock::now();
  if (options.headless) return FinishRun(*run, RunHeadless(engine, options, stats));
  // On a desktop the session has ended when this returns; in a browser it goes on in the
  // page's frames, and its end comes later.
  RunWindowed(engine, options, seed, [run](int code) { run->code = FinishRun(*run, code); }, &stats.start);
  return run->code;
}

}  // namespace plumora
