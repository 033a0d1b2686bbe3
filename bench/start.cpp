// The game as a process, beside the floor of any SDL game on this machine (plumora-floor:
// SDL, SDL_image, SDL_ttf and SDL_mixer on dummy drivers, one 1080 x 1920 software frame
// with a line of Comfortaa, exit). Each benchmark runs its programs in turns and reports
// medians; its time is the game's median wall time.
//  - StartToFirstFrame: `--headless --frames 1`: wall and CPU against the floor's, and the
//    start's phases as the game's --stats reports them (`rest`: what lies outside main: the
//    process start, the libraries' loading and the exit).
//  - HeadlessMinute: `--headless --autopilot --frames 3600 --scene Game`, a minute of play:
//    peak resident memory against the floor's.
//  - WindowAt540x960: "Game" in its window, flown by the autopilot, sound on SDL's dummy
//    device: peak memory and what its last frame asked of SDL with the renderer the game
//    picks, and CPU per frame on SDL's software renderer (a run of 600 frames less a run of
//    one, sound and all). The window is on SDL's dummy display (where the game picks the
//    software renderer too), or on $DISPLAY with PLUMORA_BENCH_DISPLAY=1 (scripts/bench-start
//    runs it on Xvfb).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <system_error>
#include <vector>

namespace plumora {
namespace {

constexpr int kRounds = 9;
constexpr int kWindowFrames = 600;

struct Finished {
  double wallMs = 0;
  double cpuMs = 0;
  double peakMiB = 0;
  std::string out;  // what it printed on stdout
  bool ok = false;
};

// Runs `args` with `env` added to this process's environment and waits for it.
Finished Run(std::vector<std::string> args, const std::vector<std::string>& env = {}) {
  Finished done;
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) return done;
  const auto started = std::chrono::steady_clock::now();
  const pid_t child = fork();
  if (child == 0) {
    dup2(pipeEnds[1], 1);
    const int quiet = open("/dev/null", O_WRONLY);
    dup2(quiet, 2);
    close(pipeEnds[0]);
    for (const std::string& e : env) putenv(const_cast<char*>(e.c_str()));
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    _exit(127);
  }
  close(pipeEnds[1]);
  char buffer[4096];
  for (ssize_t n; (n = read(pipeEnds[0], buffer, sizeof buffer)) > 0;) done.out.append(buffer, static_cast<std::size_t>(n));
  close(pipeEnds[0]);
  int status = 0;
  rusage usage{};
  if (child < 0 || wait4(child, &status, 0, &usage) != child) return done;
  done.wallMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
  const auto ms = [](timeval t) { return 1000.0 * static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1000; };
  done.cpuMs = ms(usage.ru_utime) + ms(usage.ru_stime);
  done.peakMiB = static_cast<double>(usage.ru_maxrss) / 1024.0;
  done.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  return done;
}

// A fresh data directory for one run of the game, gone when the run is.
class DataDir {
 public:
  DataDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "plumora-bench-XXXXXX").string();
    if (mkdtemp(pattern.data()) != nullptr) path_ = pattern;
  }
  ~DataDir() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  const std::string& Path() const { return path_; }

 private:
  std::string path_;
};

Finished Game(std::vector<std::string> args, const std::vector<std::string>& env = {}) {
  DataDir data;
  args.insert(args.begin(), PLUMORA_GAME);
  args.insert(args.end(), {"--stats", "--data-dir", data.Path()});
  return Run(std::move(args), env);
}

Finished Floor() { return Run({PLUMORA_FLOOR}); }

double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// The JSON line of a game run (its last line), or a discarded value.
nlohmann::json Line(const Finished& run) {
  std::string out = run.out;
  while (!out.empty() && out.back() == '\n') out.pop_back();
  const std::size_t start = out.rfind('\n');
  return nlohmann::json::parse(start == std::string::npos ? out : out.substr(start + 1), nullptr, false);
}

void Fail(benchmark::State& state, const char* what) {
  state.SkipWithError(what);
  for (auto _ : state) {
  }
}

void BM_StartToFirstFrame(benchmark::State& state) {
  std::vector<double> wall, cpu, floorWall, floorCpu, floorPeak, rest;
  std::map<std::string, std::vector<double>> phases;
  for (int round = 0; round < kRounds; ++round) {
    // Turns change order each round, so neither side always runs on a machine the other warmed.
    Finished floor, game;
    if (round % 2 == 0) floor = Floor();
    game = Game({"--headless", "--frames", "1"});
    if (round % 2 == 1) floor = Floor();
    const nlohmann::json line = Line(game);
    if (!game.ok || !floor.ok || !line.is_object()) return Fail(state, "the game or the floor did not run");
    wall.push_back(game.wallMs);
    cpu.push_back(game.cpuMs);
    floorWall.push_back(floor.wallMs);
    floorCpu.push_back(floor.cpuMs);
    floorPeak.push_back(floor.peakMiB);
    double inMain = 0;
    for (const auto& [name, ms] : line["start_ms"].items()) {
      phases[name].push_back(ms.get<double>());
      inMain += ms.get<double>();
    }
    rest.push_back(game.wallMs - inMain);
  }
  for (auto _ : state) state.SetIterationTime(Median(wall) / 1000);
  state.counters["floor_ms"] = Median(floorWall);
  state.counters["x_floor"] = Median(wall) / Median(floorWall);
  state.counters["cpu_ms"] = Median(cpu);
  state.counters["floor_cpu_ms"] = Median(floorCpu);
  state.counters["floor_peak_MiB"] = Median(floorPeak);
  for (const auto& [name, ms] : phases) state.counters[name + "_ms"] = Median(ms);
  state.counters["rest_ms"] = Median(rest);
}
BENCHMARK(BM_StartToFirstFrame)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_HeadlessMinute(benchmark::State& state) {
  std::vector<double> wall, peak, floorPeak;
  for (int round = 0; round < 3; ++round) {
    const Finished game = Game({"--headless", "--autopilot", "--frames", "3600", "--scene", "Game"});
    const Finished floor = Floor();
    if (!game.ok || !floor.ok) return Fail(state, "the game or the floor did not run");
    wall.push_back(game.wallMs);
    peak.push_back(game.peakMiB);
    floorPeak.push_back(floor.peakMiB);
  }
  for (auto _ : state) state.SetIterationTime(Median(wall) / 1000);
  state.counters["peak_MiB"] = Median(peak);
  state.counters["x_floor"] = Median(peak) / Median(floorPeak);
}
BENCHMARK(BM_HeadlessMinute)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_WindowAt540x960(benchmark::State& state) {
  const char* display = std::getenv("PLUMORA_BENCH_DISPLAY");
  std::vector<std::string> env = {"SDL_AUDIODRIVER=dummy"};
  if (display == nullptr || std::string(display) != "1") env.emplace_back("SDL_VIDEODRIVER=dummy");
  std::vector<std::string> software = env;
  software.emplace_back("SDL_RENDER_DRIVER=software");
  const std::string frames = std::to_string(kWindowFrames);
  std::vector<double> wall, peak, softPeak, perFrame, calls, switches, sprites;
  for (int round = 0; round < 3; ++round) {
    const Finished picked = Game({"--autopilot", "--scene", "Game", "--frames", frames}, env);
    const Finished one = Game({"--autopilot", "--scene", "Game", "--frames", "1"}, software);
    const Finished many = Game({"--autopilot", "--scene", "Game", "--frames", frames}, software);
    const nlohmann::json line = Line(picked);
    if (!picked.ok || !one.ok || !many.ok || !line.is_object()) return Fail(state, "the windowed game did not run");
    wall.push_back(picked.wallMs);
    peak.push_back(picked.peakMiB);
    softPeak.push_back(many.peakMiB);
    perFrame.push_back((many.cpuMs - one.cpuMs) / (kWindowFrames - 1));
    calls.push_back(line["draw_calls"].get<double>());
    switches.push_back(line["texture_switches"].get<double>());
    sprites.push_back(line["sprites_drawn"].get<double>());
  }
  for (auto _ : state) state.SetIterationTime(Median(wall) / 1000);
  state.counters["peak_MiB"] = Median(peak);
  state.counters["software_peak_MiB"] = Median(softPeak);
  state.counters["software_cpu_ms/frame"] = Median(perFrame);
  state.counters["draw_calls"] = Median(calls);
  state.counters["texture_switches"] = Median(switches);
  state.counters["sprites"] = Median(sprites);
}
BENCHMARK(BM_WindowAt540x960)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace plumora
