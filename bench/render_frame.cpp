// Drawing one off-screen 1080 x 1920 frame of 200 sprites and 20 texts, and the heap
// allocations in it: the game's own (operator new) and SDL's (SDL_malloc, which SDL_image
// and SDL_ttf use too, counted through SDL's memory hooks). Both should be zero once
// every sprite size is rasterised and every text uploaded.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <array>
#include <atomic>
#include <cstdio>
#include <string>

#include "platform/core/engine.h"
#include "platform/render/camera.h"
#include "platform/render/offscreen_target.h"
#include "platform/render/renderer.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/text.h"
#include "support/alloc_counter.h"
#include "support/sdl_alloc_counter.h"

namespace plumora {
namespace {

// ---- the scene ---------------------------------------------------------------------------
constexpr std::array<const char*, 8> kArt = {
    "art/skins/classic.svg", "art/bird/wing.svg",     "art/course/coin.svg",  "art/course/ring_back.svg",
    "art/course/ring_front.svg", "art/fx/soft_dot.svg", "art/marks/mark_dot.svg", "art/scenery/planet_moon.svg"};

// Twenty score-like labels down the left of the screen.
class Labels : public OverlaySource {
 public:
  Labels() {
    for (std::size_t i = 0; i < texts_.size(); ++i) {
      texts_[i].Set("Score " + std::to_string(i * 137), {.size = 40 + static_cast<int>(i % 4) * 8});
    }
  }
  void SubmitOverlay(DrawList& list) override {
    for (std::size_t i = 0; i < texts_.size(); ++i) {
      const CachedText& text = texts_[i];
      list.AddText({.text = &text, .color = {1, 1, 1, 1},
                    .corners = PlaceQuad({40, 1880 - 90.0f * static_cast<float>(i)}, text.Size(), {0, 1})});
    }
  }

 private:
  std::array<CachedText, 20> texts_;
};

struct Scene {
  Engine engine;
  Renderer* renderer;
  Labels labels;

  Scene() : renderer(&engine.AddModule<Renderer>(OffscreenTarget::Create(1080, 1920))) {
    GameObject* camera = engine.CreateObject("Main Camera");
    camera->SetTag("MainCamera");
    camera->transform().SetPosition({0, 0, -10});
    camera->AddComponent<Camera>(CameraDef{.postProcessing = PostProcessingProfile::Create()});
    for (int i = 0; i < 200; ++i) {
      GameObject* o = engine.CreateObject("Sprite");
      const auto column = static_cast<float>(i % 21);
      const auto row = static_cast<float>(i / 10);
      o->transform().SetPosition({-2.5f + 0.25f * column, -4.5f + 0.45f * row, 0});
      o->transform().SetLocalRotation(static_cast<float>(i * 17 % 360));
      o->AddComponent<SpriteRenderer>(SpriteRendererDef{.sprite = Sprite::Load(kArt[i % kArt.size()]),
                                                        .color = {1, 1, 1, 0.9f},
                                                        .renderer = {.orderInLayer = i % 7}});
    }
    renderer->AddOverlay(labels);
  }
  void DrawnFrame() {
    renderer->RequestPicture();
    engine.Frame(1.0 / 60.0);
  }
};

void Report(benchmark::State& state, std::uint64_t ours, std::uint64_t sdl) {
  const auto n = static_cast<double>(state.iterations());
  state.counters["allocs/frame"] = benchmark::Counter(static_cast<double>(ours) / n);
  state.counters["sdl allocs/frame"] = benchmark::Counter(bench::SdlAllocationCount() >= 0 ? static_cast<double>(sdl) / n : -1);
}

void BM_DrawnFrameOf200SpritesAnd20Texts(benchmark::State& state) {
  Scene scene;
  for (int i = 0; i < 10; ++i) scene.DrawnFrame();  // warm-up: rasters made, buffers sized
  std::uint64_t ours = 0;
  std::uint64_t sdl = 0;
  for (auto _ : state) {
    bench::AllocationScope scope;
    const std::int64_t sdlBefore = bench::SdlAllocationCount();
    scene.DrawnFrame();
    ours += scope.Count();
    sdl += static_cast<std::uint64_t>(bench::SdlAllocationCount() - sdlBefore);
  }
  Report(state, ours, sdl);
}
BENCHMARK(BM_DrawnFrameOf200SpritesAnd20Texts)->Unit(benchmark::kMillisecond);

// The same scene in a headless frame that wants no picture: nothing is drawn.
void BM_UndrawnHeadlessFrameOfTheSameScene(benchmark::State& state) {
  Scene scene;
  scene.DrawnFrame();
  std::uint64_t ours = 0;
  std::uint64_t sdl = 0;
  for (auto _ : state) {
    bench::AllocationScope scope;
    const std::int64_t sdlBefore = bench::SdlAllocationCount();
    scene.engine.Frame(1.0 / 60.0);
    ours += scope.Count();
    sdl += static_cast<std::uint64_t>(bench::SdlAllocationCount() - sdlBefore);
  }
  Report(state, ours, sdl);
}
BENCHMARK(BM_UndrawnHeadlessFrameOfTheSameScene)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace plumora
