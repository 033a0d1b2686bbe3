// Opening the skin shop, as a tap on the menu's shop button does: the scene load (its recipe,
// the progress store's catalogue, the grid of 15 skins built at the first frame) through its
// first drawn frame, headless on the game's own modules. Goal: at most 50 ms.
//   - OpenTheSkinShop: the shop opened again and again in one game, as a player goes back
//     and forth: the skins' pictures are rasterised once and reused.
//   - OpenTheSkinShopInAFreshGame: the first open of a game that has shown a menu before:
//     the shared sky is drawn already, the skins, cards and texts are rasterised for it.
#include <benchmark/benchmark.h>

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
  for (auto _ : state) {
    state.PauseTiming();
    MakeGame(engine);
    state.ResumeTiming();
    Open(*engine);
  }
}
BENCHMARK(BM_OpenTheSkinShopInAFreshGame)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace plumora
