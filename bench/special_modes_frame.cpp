// One frame of the endless run with every special mode of the bird on at once: a ship held
// up by a finger in a ship zone, the magnet pulsing, slow motion counting down and the
// burst gauge charging, with the run's HUD, physics and sound. A steady frame must
// allocate nothing. To fly on for ever the bench puts the bird back to the zone's start
// before its end, a jump of 46 units that play never makes; the frames of the jump are not
// counted.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "course/ship_zone.h"
#include "platform/audio/audio.h"
#include "platform/audio/recording_backend.h"
#include "platform/core/engine.h"
#include "platform/input/input.h"
#include "platform/input/scripted_input.h"
#include "platform/log/log.h"
#include "platform/physics/physics_world.h"
#include "platform/random/random.h"
#include "platform/render/screen.h"
#include "platform/storage/data_directory.h"
#include "platform/storage/stored_settings.h"
#include "platform/ui/ui_system.h"
#include "run/i_spawnable.h"
#include "run/player_controller.h"
#include "run/spawn_manager.h"
#include "scenes/game/game_scene.h"
#include "scenes/game/game_tuning.h"
#include "support/alloc_counter.h"

namespace plumora {
namespace {

void BM_RunFrameWithEverySpecialModeOn(benchmark::State& state) {
  StoredSettings::UseMemory();
  // The power-up table is written on its first start.
  if (DataDirectory::Set(std::filesystem::temp_directory_path() / "plumora-bench-special-modes")) {
    state.SkipWithError("no data directory");
    return;
  }
  Log::SetEcho(false);
  Random::Seed(7);
  Engine engine;
  auto source = std::make_unique<ScriptedInput>();
  ScriptedInput& script = *source;
  engine.AddModule<Input>(std::move(source));
  engine.AddModule<UISystem>();
  engine.AddModule<PhysicsWorld>();
  engine.AddModule<Audio>(std::make_unique<RecordingBackend>());
  RegisterGameScene(engine);
  engine.LoadSceneNow("Game");
  engine.Frame(1.0 / 60.0);

  // Only a ship zone is out, without its gates and mines, so the ship flies on for ever.
  SpawnManager& spawner = *SpawnManager::instance.Get();
  spawner.SetEnabled(false);
  std::vector<ISpawnable*> placed;
  engine.FindObjectsOfType(placed);
  for (ISpawnable* object : placed) object->GetSceneObject().SetActive(false);
  PlayerController& bird = *engine.FindWithTag("Player")->GetComponent<PlayerController>();
  GameObject& zone = *spawner.DequeueObj(SpawnManager::kPoolCount - 1);
  zone.transform().SetPosition({bird.transform().Position().x + 1.5f - game_tuning::kShipEntryX, 0, 0});
  zone.SetActive(true);
  for (const Ref<GameObject>& block : zone.GetComponent<ShipZone>()->blocks) block->SetActive(false);

  const Vec2 finger{static_cast<float>(Screen::Width()) / 2, static_cast<float>(Screen::Height()) / 2};
  bool held = false;
  // Back to the zone's start before its end; false when no jump was needed.
  auto stayInZone = [&] {
    Transform& t = bird.transform();
    // Before the magnet's field reaches the end trigger, whose touches are logged.
    if (t.Position().x < zone.transform().Position().x + game_tuning::kShipEndX - 3) return false;
    t.SetPosition({zone.transform().Position().x + game_tuning::kShipFirstBlockX, t.Position().y, 0});
    return true;
  };
  // The modes that run out start again.
  auto step = [&] {
    Transform& t = bird.transform();
    if (!bird.IsAssimilatePowerUp()) bird.AssimilatePowerUpOn();
    if (!bird.pressSlowMotionOnce) {
      bird.SetSlowMotionPowerUpValue(true);
      bird.EnableSlowMotionPowerUp();
    }
    // Hold below mid height, let go above it.
    const bool hold = t.Position().y < 0;
    if (hold && !held) script.Press(7, finger);
    if (!hold && held) script.Release(7);
    held = hold;
    engine.Frame(1.0 / 60.0);
  };
  for (int i = 0; i < 600; ++i) {  // warm-up: into the zone, every mode once round
    stayInZone();
    step();
  }

  std::uint64_t allocations = 0;
  std::uint64_t counted = 0;
  int sinceJump = 0;
  for (auto _ : state) {
    sinceJump = stayInZone() ? 0 : sinceJump + 1;
    bench::AllocationScope scope;
    step();
    // The borders' region follows the camera a frame late and logs the bird coming in.
    if (sinceJump > 2) {
      allocations += scope.Count();
      ++counted;
    }
  }
  state.counters["allocs/frame"] = benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(counted));
  state.counters["ship"] = bird.IsInShipMode() ? 1 : 0;
}
BENCHMARK(BM_RunFrameWithEverySpecialModeOn);

}  // namespace
}  // namespace plumora
