// Frames of the real "Menu" scene, headless on the game's own modules, in three steady
// states: the main screen at rest (the bird bobbing, Play pulsing, stars drifting), the
// settings open with a finger sweeping the music slider (each value applied and stored),
// and the upgrade list open with a finger scrolling it. Each frame also puts the screen's
// widgets into a draw list, as a drawn frame does. A steady menu frame allocates nothing.
#include <benchmark/benchmark.h>

#include <cmath>

#include "app/front_end.h"
#include "app/options.h"
#include "platform/core/engine.h"
#include "platform/input/input.h"
#include "platform/input/scripted_input.h"
#include "platform/render/draw_list.h"
#include "platform/render/screen.h"
#include "platform/script/input_actions.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/slider.h"
#include "platform/ui/ui_system.h"
#include "scenes/scene_list.h"
#include "support/alloc_counter.h"
#include "support/scratch_data.h"

namespace plumora {
namespace {

constexpr double kFrameSeconds = 1.0 / 60.0;
constexpr int kFinger = 1;

/// What the finger does, frame after frame.
enum class Hand { Resting, SweepingTheMusicSlider, ScrollingTheUpgrades };

void Bench(benchmark::State& state, Hand hand) {
  bench::ScratchData scratch;
  Engine engine;
  AddFrontEndModules(engine, Options{.headless = true});
  RegisterScenes(engine);
  engine.LoadSceneNow("Menu");
  auto& input = dynamic_cast<ScriptedInput&>(engine.GetModule<Input>()->Source());
  InputActions& actions = *engine.GetModule<InputActions>();
  UISystem& ui = *engine.GetModule<UISystem>();
  engine.RunFrames(30, kFrameSeconds);
  Vec2 from{};
  Vec2 to{};
  if (hand == Hand::SweepingTheMusicSlider) {
    actions.Click("SelectSettings");
    engine.RunFrames(30, kFrameSeconds);
    const Slider* slider = engine.Find("musicSlider")->GetComponent<Slider>();
    from = slider->ScreenPointAt(0.1f);
    to = slider->ScreenPointAt(0.9f);
  } else if (hand == Hand::ScrollingTheUpgrades) {
    actions.Click("ShowPowerUps.true");
    engine.RunFrames(30, kFrameSeconds);
    from = Screen::FromReference({540, 1500});
    to = Screen::FromReference({540, 900});
  }
  if (hand != Hand::Resting) input.Press(kFinger, from);
  DrawList list;
  int frame = 0;
  auto step = [&] {
    ++frame;
    if (hand != Hand::Resting) {
      const float t = 0.5f + 0.5f * std::sin(static_cast<float>(frame) * 0.1f);
      input.Move(kFinger, {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
    }
    engine.Frame(kFrameSeconds);
    list.Reset(Screen::Width(), Screen::Height());
    ui.SubmitOverlay(list);
    benchmark::DoNotOptimize(list.Vertices().data());
  };
  // What the finger moves: the slider's value, or the list's place.
  auto moved = [&] {
    if (hand == Hand::SweepingTheMusicSlider) return engine.Find("musicSlider")->GetComponent<Slider>()->Value();
    if (hand == Hand::Resting) return 0.0f;
    return engine.Find("powerUpsList")->GetComponent<ScrollView>()->VerticalNormalizedPosition();
  };
  for (int i = 0; i < 240; ++i) step();  // warm-up: every text rasterised, every buffer sized
  const float before = moved();
  for (int i = 0; i < 15; ++i) step();
  if (hand != Hand::Resting && moved() == before) {
    state.SkipWithError("the finger moves nothing");
    return;
  }

  bench::TimeFramesCountingAllocations(state, step);
}

void BM_MenuFrameAtRest(benchmark::State& state) { Bench(state, Hand::Resting); }
void BM_MenuFrameSweepingTheMusicSlider(benchmark::State& state) { Bench(state, Hand::SweepingTheMusicSlider); }
void BM_MenuFrameScrollingTheUpgrades(benchmark::State& state) { Bench(state, Hand::ScrollingTheUpgrades); }
BENCHMARK(BM_MenuFrameAtRest)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MenuFrameSweepingTheMusicSlider)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MenuFrameScrollingTheUpgrades)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace plumora
