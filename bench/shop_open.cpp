// Opening the skin shop, as a tap on the menu's shop button does: the scene load (its recipe,
// the progress store's catalogue, the grid of 15 skins built at the first frame) through its
// first drawn frame, headless on the game's own modules. Goal: at most 50 ms.
//   - OpenTheSkinShop: the shop opened again and again in one game, as a player goes back
//     and forth: the skins' pictures are rasterised once and reused.
//   - OpenTheSkinShopInAFreshGame: the first open of a fresh game: "Menu" loaded and its
//     first frame drawn, then 30 menu frames (half a second, about the least a player needs
//     to reach the shop's button), in which the menu warms the shop's pictures; the texts
//     are rasterised at the open. `menu_first_frame_ms` is the menu's first frame (drawn),
//     `menu_frames_ms` the 30 frames after it (headless) and `slowest_menu_frame_ms` the
//     slowest of those in any run (none of them is in the time).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <optional>

#include "app/front_end.h"
#include "app/options.h"
#include "platform/core/engine.h"
#include "platform/log/log.h"
#include "platform/render/renderer.h"
#include "platform/storage/data_directory.h"
#include "platform/storage/stored_settings.h"
#include "scenes/kit/backdrop.h"
#include "scenes/scene_list.h"

namespace plumora {
namespace {

constexpr double kFrame = 1.0 / 60.0;

// Settings in memory, and a data directory for the power-up table the managers keep; false
// (the bench skipped) when there is none.
bool FreshProgress(benchmark::State& state) {
  StoredSettings::UseMemory();
  Log::SetEcho(false);
  if (!DataDirectory::Set(std::filesystem::temp_directory_path() / "plumora-bench-shop")) return true;
  state.SkipWithError("no data directory");
  return false;
}

// A game that has drawn a screen of menus (the sky every menu shares) and nothing else.
void MakeGame(std::optional<Engine>& engine) {
  engine.reset();
  engine.emplace();
  AddFrontEndModules(*engine, Options{.headless = true});
  RegisterScenes(*engine);
  engine->RegisterScene("Sky", [](Engine& e) { kit::BuildBackdrop(e); });
  engine->LoadSceneNow("Sky");
  engine->GetModule<Renderer>()->RequestPicture();
  engine->Frame(kFrame);
}

// A fresh game on "Menu", its first frame drawn (`firstFrame`: seconds it took), then
// `frames` frames of it as a player looking for the shop sees them (`menuFrames`: seconds).
void MakeMenuGame(std::optional<Engine>& engine, int frames, double& firstFrame, double& menuFrames,
                  double& slowestFrame) {
  engine.reset();
  engine.emplace();
  AddFrontEndModules(*engine, Options{.headless = true});
  RegisterScenes(*engine);
  engine->LoadSceneNow("Menu");
  auto start = std::chrono::steady_clock::now();
  engine->GetModule<Renderer>()->RequestPicture();
  engine->Frame(kFrame);
  auto end = std::chrono::steady_clock::now();
  firstFrame += std::chrono::duration<double>(end - start).count();
  for (int i = 0; i < frames; ++i) {
    start = std::chrono::steady_clock::now();
    engine->Frame(kFrame);
    const double frame = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    menuFrames += frame;
    slowestFrame = std::max(slowestFrame, frame);
  }
}

// The load, then the frame that builds the grid and is drawn.
void Open(Engine& engine) {
  engine.LoadSceneNow("SkinShop");
  engine.GetModule<Renderer>()->RequestPicture();
  engine.Frame(kFrame);
  benchmark::DoNotOptimize(engine.GetModule<Renderer>()->DrawnFrames());
}

void BM_OpenTheSkinShop(benchmark::State& state) {
  if (!FreshProgress(state)) return;
  std::optional<Engine> engine;
  MakeGame(engine);
  Open(*engine);  // the first open reads the art
  for (auto _ : state) {
    Open(*engine);
    state.PauseTiming();
    engine->LoadSceneNow("Sky");
    state.ResumeTiming();
  }
}
BENCHMARK(BM_OpenTheSkinShop)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_OpenTheSkinShopInAFreshGame(benchmark::State& state) {
  if (!FreshProgress(state)) return;
  std::optional<Engine> engine;
  double firstFrame = 0;
  double menuFrames = 0;
  double slowestFrame = 0;
  for (auto _ : state) {
    state.PauseTiming();
    MakeMenuGame(engine, 30, firstFrame, menuFrames, slowestFrame);
    state.ResumeTiming();
    Open(*engine);
  }
  const double runs = static_cast<double>(state.iterations());
  state.counters["menu_first_frame_ms"] = firstFrame * 1000 / runs;
  state.counters["menu_frames_ms"] = menuFrames * 1000 / runs;
  state.counters["slowest_menu_frame_ms"] = slowestFrame * 1000;
}
BENCHMARK(BM_OpenTheSkinShopInAFreshGame)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace plumora
