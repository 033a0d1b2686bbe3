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
#include "platform/ui/rect_mask.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_objects.h"
#include "platform/ui/ui_system.h"
#include "support/alloc_counter.h"

namespace plumora {
namespace {

RectTransformDef Row(float fromTop) {
  return {.anchorMin = {0, 1}, .anchorMax = {1, 1}, .pivot = {0.5f, 1}, .anchoredPosition = {0, -fromTop}, .sizeDelta = {-40, 110}};
}

// A settings slider at the top and a scrolling list below it.
void BuildMenu(Engine& e, Image*& gauge, Text*& fading) {
  GameObject* canvas = CreateCanvas(e, "Canvas");
  GameObject* slider = CreateUIObject(e, "Slider", canvas->transform(), {.anchoredPosition = {0, 800}, .sizeDelta = {800, 40}});
  slider->AddComponent<Image>(ImageDef{.sprite = "art/ui/slider_track.svg", .sliceBorder = 20});
  GameObject* fill = CreateUIObject(e, "Fill", slider->transform(), {.sizeDelta = {0, 0}});
  fill->AddComponent<Image>(ImageDef{.sprite = "art/ui/slider_fill.svg", .sliceBorder = 20});
  slider->AddComponent<Slider>(SliderDef{.fillRect = fill->GetComponent<RectTransform>()})
      ->onValueChanged.AddListener([](float v) { benchmark::DoNotOptimize(v); });

  GameObject* view = CreateUIObject(e, "List", canvas->transform(), {.anchoredPosition = {0, -200}, .sizeDelta = {900, 1200}});
  view->AddComponent<Image>();
  view->AddComponent<RectMask>();
  auto* content = CreateUIObject(e, "Content", view->transform(),
                                 {.anchorMin = {0, 1}, .anchorMax = {1, 1}, .pivot = {0.5f, 1}, .sizeDelta = {0, 40 * 120}})
                      ->GetComponent<RectTransform>();
  view->AddComponent<ScrollView>(ScrollViewDef{.content = content});
  for (int i = 0; i < 40; ++i) {
    GameObject* row = CreateUIObject(e, "Row", content->transform(), Row(120.0f * static_cast<float>(i)));
    row->AddComponent<Image>(ImageDef{.sprite = "art/ui/panel.svg", .sliceBorder = 48});
    row->AddComponent<Button>()->onClick.AddListener([] {});
    CreateUIObject(e, "Icon", row->transform(), {.anchorMin = {0, 0.5f}, .anchorMax = {0, 0.5f}, .anchoredPosition = {70, 0}, .sizeDelta = {80, 80}})
        ->AddComponent<Image>(ImageDef{.sprite = "art/ui/powerups/burst_power_2.svg"});
    CreateUIObject(e, "Title", row->transform(), Stretched(20))
        ->AddComponent<Text>(TextDef{.text = "Power-up " + std::to_string(i), .fontSize = 40});
  }
  gauge = CreateUIObject(e, "Gauge", canvas->transform(), {.anchoredPosition = {-400, 880}, .sizeDelta = {120, 120}})
              ->AddComponent<Image>(ImageDef{.sprite = "art/ui/powerups/burst_recharge_5.svg", .fillMethod = FillMethod::Radial360});
  fading = CreateUIObject(e, "Highscore", canvas->transform(), {.anchoredPosition = {0, 700}, .sizeDelta = {800, 80}})
               ->AddComponent<Text>(TextDef{.text = "Highscore: 1'000", .fontSize = 50});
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
