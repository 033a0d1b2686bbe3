// One simulated hour of endless runs flown by the autopilot, over several seeds, watching
// that runs keep ending and starting again and that nothing grows from run to run: the
// scene's objects, the pools' stored copies and the heap. Under the asan-ubsan preset the
// sanitizers and the leak check at exit watch the same stretch. PLUMORA_SOAK_FRAMES
// shortens it (all seeds together; one hour is 216000 frames of 1/60 s).
#include <gtest/gtest.h>
#include <malloc.h>

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <vector>

#include "app/endless_runs.h"
#include "course/planets_background.h"
#include "platform/log/log.h"
#include "run/pool.h"
#include "run/pooling.h"
#include "run/spawn_manager.h"

#if defined(__SANITIZE_ADDRESS__)
// The address sanitizer's own count (GCC ships no header for it).
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace plumora {
namespace {

constexpr std::int64_t kOneHour = 216000;
constexpr std::uint64_t kSeeds[] = {1000, 2000, 3000, 4000};
// A pool that runs dry grows by one copy; a few such copies in a run are fine.
constexpr std::uint64_t kMostCreatedInARun = 64;
// Frames a run may stand halted short of its game-over panel: the five seconds of the
// revive offer and the wait for the tap after a revive, with room to spare.
constexpr std::int64_t kMostHaltedFrames = 600;
// What the heap may gain from the second run's start to any later run's start: caches and
// allocator pools settling, nothing that grows with play.
constexpr std::size_t kMostHeapGrowth = 128 * 1024;

std::int64_t FramesPerSeed() {
  const char* text = std::getenv("PLUMORA_SOAK_FRAMES");
  const std::int64_t total = text != nullptr ? std::atoll(text) : kOneHour;
  return std::max<std::int64_t>(total / static_cast<std::int64_t>(std::size(kSeeds)), 1);
}

// Bytes the program holds on the heap (the sanitizer's allocator keeps its own count).
std::size_t HeapInUse() {
#if defined(__SANITIZE_ADDRESS__)
  return __sanitizer_get_current_allocated_bytes();
#else
  return mallinfo2().uordblks;
#endif
}

// One store of pooled copies: how many it holds now and how many it was made with.
struct Store {
  std::size_t held = 0;
  std::size_t made = 0;
};

// Every store of the run in a fixed order: the spawner's pools, its queue of obstacles
// waiting for a colour (bounded by its cap of objects out), the planets of each kind and
// the slow-motion pickups.
void Stores(Engine& engine, std::vector<Store>& out) {
  out.clear();
  if (const SpawnManager* spawner = SpawnManager::instance.Get()) {
    for (std::size_t i = 0; i < spawner->queueRefs.size(); ++i) {
      out.push_back({spawner->queueRefs[i].Size(), static_cast<std::size_t>(spawner->poolObjects[i].numInstances)});
    }
    out.push_back({spawner->queueObjectsInScene.Size(), static_cast<std::size_t>(spawner->_objectsToSpawn)});
  }
  if (const auto* planets = engine.FindObjectOfType<PlanetsBackground>(true)) {
    for (const auto& queue : planets->planetsInQueue) out.push_back({queue.Size(), PlanetsBackground::kInitialPerKind});
  }
  if (const Pooling* pooling = Pooling::instance.Get()) {
    if (const Pool* pool = pooling->slowMotionPowerUp_Pool.Get()) {
      out.push_back({pool->pool.Size(), Pooling::kSlowMotionCopies});
    }
  }
}


// What one run did after its first frame, when the pools have made their copies.
struct RunRecord {
  std::uint64_t seed = 0;
  std::int64_t frames = 0;
  std::int64_t haltedFrames = 0;
  std::size_t objectsAtFill = 0;
  std::uint64_t createdAtFill = 0;
  std::uint64_t createdSinceFill = 0;
  std::size_t heapAtFill = 0;
  std::size_t storeCount = 0;
  std::size_t mostBeyondMade = 0;  // the most any store held beyond the copies it was made with
  std::uint64_t errorsAtFill = 0;
  std::uint64_t errorLines = 0;
};

class Soak : public testing::TestWithParam<std::uint64_t> {};

TEST_P(Soak, RunsKeepEndingAndStartingWithoutGrowth) {
  const std::int64_t frames = FramesPerSeed();
  // A pilot good enough to fly a whole stretch would never reload the scene: half the
  // stretch is the longest a run may last.
  EndlessRuns runs({.firstSeed = GetParam(), .longestRun = std::max<std::int64_t>(frames / 2, 1)});
  Engine& engine = runs.GetEngine();
  std::vector<RunRecord> records;
  std::vector<Store> stores;
  while (runs.Frames() < frames) {
    runs.Frame();
    Stores(engine, stores);
    if (runs.RunFrames() == 1) {
      RunRecord& run = records.emplace_back();
      run.seed = runs.RunSeed();
      run.objectsAtFill = engine.ObjectCount();
      run.createdAtFill = engine.ObjectsCreated();
      run.errorsAtFill = Log::Written(LogLevel::Error);
      run.heapAtFill = HeapInUse();
      run.storeCount = stores.size();
    }
    RunRecord& run = records.back();
    run.frames = runs.RunFrames();
    if (!runs.InPlay() && !runs.RunIsOver()) ++run.haltedFrames;
    run.createdSinceFill = engine.ObjectsCreated() - run.createdAtFill;
    run.errorLines = Log::Written(LogLevel::Error) - run.errorsAtFill;
    ASSERT_EQ(stores.size(), run.storeCount) << "seed " << run.seed;
    for (const Store& store : stores) {
      run.mostBeyondMade = std::max(run.mostBeyondMade, store.held - std::min(store.held, store.made));
    }
  }

  std::int64_t longest = 0;
  for (const RunRecord& run : records) {
    SCOPED_TRACE(testing::Message() << "run of seed " << run.seed << " (" << run.frames << " frames)");
    longest = std::max(longest, run.frames);
    EXPECT_EQ(run.objectsAtFill, records.front().objectsAtFill) << "objects outlived a reload of \"Game\"";
    EXPECT_LE(run.createdSinceFill, kMostCreatedInARun) << "a run keeps making objects";
    // A store holding more than it was made with must hold a grown copy, or one twice.
    EXPECT_LE(run.mostBeyondMade, run.createdSinceFill) << "a pool stores a copy more than once";
    EXPECT_LE(run.haltedFrames, kMostHaltedFrames) << "the run stood halted short of its game-over panel";
    EXPECT_EQ(run.errorLines, 0u);
    if (records.size() > 1) {
      EXPECT_LE(run.heapAtFill, records[1].heapAtFill + kMostHeapGrowth) << "the heap grows run by run";
    }
  }
  std::cout << "seed " << GetParam() << ": " << runs.Frames() << " frames, " << runs.Runs() << " runs, longest "
            << longest << " frames, heap at the last run's start " << records.back().heapAtFill / 1024 << " KiB\n";
}

INSTANTIATE_TEST_SUITE_P(Seeds, Soak, testing::ValuesIn(kSeeds));

}  // namespace
}  // namespace plumora
