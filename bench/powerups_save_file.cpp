// Saving and loading the power-up table through PowerUpsManager's own path: the typed table
// to file bytes, the atomic replace of "/powerups" (with its two fsyncs) and, on loading, the
// read, the format and the checks that make the table safe to index. The raw format alone is
// measured in nrbf_save_file.cpp.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <optional>
#include <string>

#include "platform/core/engine.h"
#include "platform/log/log.h"
#include "platform/storage/data_directory.h"
#include "platform/storage/stored_settings.h"
#include "progress/power_ups_manager.h"

namespace plumora {
namespace {

// A manager after its first start, in a data directory of its own.
class Launched {
 public:
  Launched() {
    std::string pattern = (std::filesystem::temp_directory_path() / "plumora-bench-XXXXXX").string();
    dir_ = ::mkdtemp(pattern.data());
    Log::SetEcho(false);
    StoredSettings::UseMemory();
    if (DataDirectory::Set(dir_)) std::abort();
    manager_ = PowerUpsManager::Instance();
    engine_.Frame(1.0 / 60.0);
  }
  ~Launched() {
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
    Log::SetEcho(true);
  }

  PowerUpsManager& Manager() { return *manager_; }

 private:
  std::filesystem::path dir_;
  Engine engine_;
  PowerUpsManager* manager_ = nullptr;
};

void BM_SavePowerUpsThroughManager(benchmark::State& state) {
  Launched game;
  PowerUpsManager& manager = game.Manager();
  if (!manager.powerUpData) state.SkipWithError("no table after the first start");
  for (auto _ : state) {
    if (!manager.SaveToJsonFile(&*manager.powerUpData)) state.SkipWithError("save failed");
  }
}
BENCHMARK(BM_SavePowerUpsThroughManager)->Unit(benchmark::kMicrosecond);

void BM_LoadPowerUpsThroughManager(benchmark::State& state) {
  Launched game;
  PowerUpsManager& manager = game.Manager();
  for (auto _ : state) {
    manager.powerUpData.reset();
    manager.LoadJsonFile();
    if (!manager.powerUpData) state.SkipWithError("load failed");
  }
}
BENCHMARK(BM_LoadPowerUpsThroughManager)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace plumora
