// Frames of the desktop's house video over the real "Menu" scene, headless on the game's own
// modules: the bird flapping through the rings, the countdown and the progress bar, with
// the widgets put into a draw list as a drawn frame does; and how long the video's screen
// takes to build when a video starts. A frame of the video allocates nothing.
#include <benchmark/benchmark.h>

#include <chrono>

#include "app/front_end.h"
#include "app/options.h"
#include "platform/ads/local_ad_service.h"
#include "platform/core/engine.h"
#include "platform/render/draw_list.h"
#include "platform/render/screen.h"
#include "platform/ui/ui_system.h"
#include "scenes/ads/house_ads.h"
#include "scenes/scene_list.h"
#include "support/alloc_counter.h"
#include "support/scratch_data.h"

namespace plumora {
namespace {

constexpr double kFrameSeconds = 1.0 / 60.0;

void BM_HouseVideoFrame(benchmark::State& state) {
  bench::ScratchData scratch;
  Engine engine;
  // A video as long as the bench, already loaded.
  auto& ads = engine.AddModule<LocalAdService>(LocalAdServiceDef{.loadSeconds = 0, .videoSeconds = 1e7f});
  ads.SetScreenBuilder(BuildHouseAdScreen);
  AddFrontEndModules(engine, Options{.headless = true});
  RegisterScenes(engine);
  engine.LoadSceneNow("Menu");
  engine.RunFrames(30, kFrameSeconds);
  const auto asked = std::chrono::steady_clock::now();
  ads.Show("video", {});
  const std::chrono::duration<double, std::milli> builtMs = std::chrono::steady_clock::now() - asked;
  UISystem& ui = *engine.GetModule<UISystem>();
  DrawList list;
  auto step = [&] {
    engine.Frame(kFrameSeconds);
    list.Reset(Screen::Width(), Screen::Height());
    ui.SubmitOverlay(list);
    benchmark::DoNotOptimize(list.Vertices().data());
  };
  for (int i = 0; i < 240; ++i) step();  // warm-up: every text rasterised, every buffer sized
  if (!ads.IsShowing()) {
    state.SkipWithError("the video is not on screen");
    return;
  }
  bench::TimeFramesCountingAllocations(state, step);
  state.counters["build_ms"] = builtMs.count();
}
BENCHMARK(BM_HouseVideoFrame)->Iterations(6000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace plumora
