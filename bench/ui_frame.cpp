// One frame of a menu-like UI: a finger dragging a slider, a scrolling list of 40 rows with
// buttons, labels and icons, a gauge filling and a fading text, routed and laid out by the
// UI system and put into a draw list. A steady frame must allocate nothing.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>

#include "platform/core/engine.h"
#include "platform/input/input.h"
#include "platform/input/scripted_input.h"
#include "platform/render/draw_list.h"
#include "platform/render/screen.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_objects.h"
#include "platform/ui/ui_system.h"
#include "scenes/kit/lists.h"
#include "scenes/kit/widgets.h"
#include "support/alloc_counter.h"

namespace plumora {
namespace {

// A settings slider at the top and a scrolling list below it, built with the screens' kit.
void BuildMenu(Engine& e, Image*& gauge, Text*& fading) {
  Transform& canvas = kit::BuildCanvas(e);
  kit::AddSlider(canvas, {.name = "musicSlider", .place = kit::At(kit::kCentre, {0, 800}, {800, 40})})
      ->onValueChanged.AddListener([](float v) { benchmark::DoNotOptimize(v); });
  kit::AddScrollList(canvas, {.name = "List", .place = kit::At(kit::kCentre, {0, -200}, {900, 1200}), .rows = 40,
                              .rowHeight = 110, .spacing = 10},
                     [](Transform& row, int i) {
                       row.gameObject().AddComponent<Image>(ImageDef{.sprite = "art/ui/panel.svg", .sliceBorder = 48});
                       row.gameObject().AddComponent<Button>()->onClick.AddListener([] {});
                       kit::AddImage(row, "Icon", kit::At(kit::kLeft, {70, 0}, kit::Square(80)),
                                     "art/ui/powerups/burst_power_2.svg", {}, {});
                       kit::AddLabel(row, "Title", Stretched(20), "Power-up " + std::to_string(i), {.fontSize = 40});
                     });
  gauge = kit::AddImage(canvas, "Gauge", kit::At(kit::kCentre, {-400, 880}, kit::Square(120)),
                        "art/ui/powerups/burst_recharge_5.svg", {}, {.fillMethod = FillMethod::Radial360});
  fading = kit::AddLabel(canvas, "Highscore", kit::At(kit::kCentre, {0, 700}, {800, 80}), "Highscore: 1'000",
                         {.fontSize = 50});
}

void BM_MenuFrameWithADraggedSlider(benchmark::State& state) {
  Screen::SetSize(Screen::kReferenceWidth, Screen::kReferenceHeight);
  Engine engine;
  auto source = std::make_unique<ScriptedInput>();
  ScriptedInput& script = *source;
  engine.AddModule<Input>(std::move(source));
  UISystem& ui = engine.AddModule<UISystem>();
  Image* gauge = nullptr;
  Text* fading = nullptr;
  BuildMenu(engine, gauge, fading);
  DrawList list;
  int frame = 0;
  // The finger holds the slider (y = 1760 on screen) and sweeps it to and fro.
  auto step = [&] {
    ++frame;
    script.Move(1, {540 + 300 * std::sin(static_cast<float>(frame) * 0.1f), 1760});
    gauge->fillAmount = std::fmod(static_cast<float>(frame) * 0.01f, 1.0f);
    fading->SetColor(Color{}.WithAlpha(0.5f + 0.5f * std::sin(static_cast<float>(frame) * 0.05f)));
    engine.Frame(1.0 / 60.0);
    list.Reset(Screen::Width(), Screen::Height());
    ui.SubmitOverlay(list);
    benchmark::DoNotOptimize(list.Vertices().data());
  };
  script.Press(1, {540, 1760});
  for (int i = 0; i < 120; ++i) step();  // warm-up: every text rasterised, every buffer sized

  std::uint64_t allocations = 0;
  for (auto _ : state) {
    bench::AllocationScope scope;
    step();
    allocations += scope.Count();
  }
  state.counters["allocs/frame"] =
      benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_MenuFrameWithADraggedSlider);

}  // namespace
}  // namespace plumora
