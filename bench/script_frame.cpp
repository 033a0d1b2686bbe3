// What playing an input script costs a headless run: 600 frames of "Game" flown by the
// autopilot, once with a 100-line script and once without it, in fresh engines and in
// turns (so a busy machine slows both alike). The script has a line every 6 frames: taps,
// keys and waits for a widget on screen. The run without it is given the same taps and
// keys straight through its input source, so both fly the same flight and make the same
// objects: what differs is the script's own work (its lines, its gestures, the widget
// lists of its waits). `ratio` is the scripted run's wall time over the plain one's (the
// goal is 1.05 at most) and `allocs_over_plain` the allocations the scripted run made
// beyond the plain one's: a frame of script handling allocates nothing.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <variant>

#include "app/front_end.h"
#include "app/options.h"
#include "platform/core/engine.h"
#include "platform/input/input.h"
#include "platform/input/scripted_input.h"
#include "platform/random/random.h"
#include "platform/render/screen.h"
#include "platform/script/input_actions.h"
#include "platform/script/input_script.h"
#include "platform/script/script_runner.h"
#include "platform/ui/widget_finder.h"
#include "scenes/scene_list.h"
#include "support/alloc_counter.h"
#include "support/scratch_data.h"

namespace plumora {
namespace {

constexpr int kFrames = 600;
constexpr int kLines = 100;
constexpr int kEvery = kFrames / kLines;
constexpr ReferencePoint kTapPoint{540, 1500};
constexpr int kHandFinger = InputActions::kFirstGestureFinger;

// What line `i` (0 to 99) does, in frame 6 (i + 1).
enum class Step { Tap, Key, Wait, Digit };
Step StepOf(int i) { return static_cast<Step>(i % 4); }

struct Run {
  double seconds = 0;
  std::uint64_t allocations = 0;
  bool scriptFailed = false;
};

void StartGame(Engine& engine) {
  Options options;
  options.headless = true;
  options.autopilot = true;
  options.frames = kFrames;
  AddFrontEndModules(engine, options);
  RegisterScenes(engine);
  Random::Seed(3);
  engine.LoadSceneNow("Game");
}

// The 100 lines; the waits look for the first text on screen at the start (the score,
// shown all along), by its path.
std::string ScriptText() {
  WidgetFinder finder;
  finder.Refresh();
  std::string widget = "Canvas";
  for (const VisibleWidget& w : finder.Visible()) {
    if (w.kind != WidgetKind::Text) continue;
    widget = WidgetFinder::PathOf(*w.object);
    break;
  }
  std::string text = "# a line every " + std::to_string(kEvery) + " frames\n";
  for (int i = 0; i < kLines; ++i) {
    text += std::to_string(kEvery * (i + 1));
    switch (StepOf(i)) {
      case Step::Tap: text += " tap 540 1500\n"; break;
      case Step::Key: text += " key left\n"; break;
      case Step::Wait: text += " wait \"" + widget + "\" 60\n"; break;
      case Step::Digit: text += " key 7\n"; break;
    }
  }
  return text;
}

Run Play(bool scripted) {
  Engine engine;
  StartGame(engine);
  auto* source = dynamic_cast<ScriptedInput*>(&engine.GetModule<Input>()->Source());
  if (scripted) {
    auto parsed = ParseInputScript(ScriptText(), "bench.txt");
    engine.GetModule<InputActions>()->Play(std::get<InputScript>(std::move(parsed)));
  }
  bench::AllocationScope scope;
  const auto started = std::chrono::steady_clock::now();
  for (int frame = 1; frame <= kFrames; ++frame) {
    if (!scripted && frame % kEvery == 0) {
      // By hand, the same input as the script's line of this frame (a wait gives none).
      const int i = frame / kEvery - 1;
      if (StepOf(i) == Step::Tap) source->Press(kHandFinger + i, Screen::FromReference(kTapPoint));
      if (StepOf(i) == Step::Key) source->TapKey(Key::Left);
      if (StepOf(i) == Step::Digit) source->TapKey(Key::Digit7);
    }
    if (!scripted && frame % kEvery == 1 && frame > 1 && StepOf(frame / kEvery - 1) == Step::Tap) {
      source->Release(kHandFinger + frame / kEvery - 1);
    }
    engine.Frame(1.0 / 60.0);
  }
  const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - started;
  const ScriptRunner* script = engine.GetModule<InputActions>()->Script();
  return {wall.count(), scope.Count(), script != nullptr && (script->Failed() || !script->Done())};
}

void BM_RunOf600FramesWithA100LineScriptAndWithout(benchmark::State& state) {
  bench::ScratchData scratch;
  // The first runs of a process fill what lasts for good (sprites, the log's lines).
  Play(false);
  Play(true);
  double plain = 0;
  double scripted = 0;
  std::int64_t extraAllocations = 0;
  bool plainFirst = true;
  for (auto _ : state) {
    const Run a = Play(!plainFirst);
    const Run b = Play(plainFirst);
    const Run& withScript = plainFirst ? b : a;
    const Run& without = plainFirst ? a : b;
    if (withScript.scriptFailed) {
      state.SkipWithError("the script did not play to its end");
      return;
    }
    plain += without.seconds;
    scripted += withScript.seconds;
    extraAllocations += static_cast<std::int64_t>(withScript.allocations) - static_cast<std::int64_t>(without.allocations);
    state.SetIterationTime(withScript.seconds);
    plainFirst = !plainFirst;
  }
  const auto runs = static_cast<double>(state.iterations());
  state.counters["plain_ms"] = benchmark::Counter(plain / runs * 1e3);
  state.counters["scripted_ms"] = benchmark::Counter(scripted / runs * 1e3);
  state.counters["ratio"] = benchmark::Counter(scripted / plain);
  state.counters["allocs_over_plain"] = benchmark::Counter(static_cast<double>(extraAllocations) / runs);
}
BENCHMARK(BM_RunOf600FramesWithA100LineScriptAndWithout)->Iterations(100)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace plumora
