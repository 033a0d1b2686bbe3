// The power-up file is the player's upgrades, bought with coins: a start whose settings
// cannot be read (locked, emptied, from a newer game, not a file) must neither replace nor
// lose it.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "platform/core/engine.h"
#include "platform/log/log.h"
#include "platform/storage/atomic_file.h"
#include "platform/storage/data_directory.h"
#include "platform/storage/stored_settings.h"
#include "progress/power_ups_manager.h"
#include "support/sql_file.h"
#include "support/temp_dir.h"

namespace plumora {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

constexpr int kBurstRecharge = static_cast<int>(EPowerUps::BurstRecharge);

struct Trouble {
  // Ends up both in failure messages and, with its spaces replaced, in the name of the generated
  // test, so it must differ from the other entries.
  const char* name;
  /// Spoils the settings file of `dir`; what it returns lives until the start is over.
  std::function<std::shared_ptr<void>(const fs::path& dir)> make;
};

// gtest finds this overload by argument-dependent lookup and prints the name where it would
// otherwise dump the raw bytes of the struct.
void PrintTo(const Trouble& trouble, std::ostream* out) { *out << trouble.name; }

const Trouble kTroubles[] = {
    {"locked by another program",
     [](const fs::path& dir) -> std::shared_ptr<void> {
       // The lock is held for as long as the returned pointer lives, so the caller has to keep it
       // across the launch.
       return std::make_shared<test::ForeignLock>(dir / "settings.db");
     }},
    {"emptied",
     [](const fs::path& dir) -> std::shared_ptr<void> {
       fs::resize_file(dir / "settings.db", 0);
       return nullptr;
     }},
    {"written by a newer game",
     [](const fs::path& dir) -> std::shared_ptr<void> {
       test::RunSql(dir / "settings.db", "PRAGMA user_version = 2");
       return nullptr;
     }},
    {"a directory",
     [](const fs::path& dir) -> std::shared_ptr<void> {
       // The file has to go first: a directory cannot be created over an existing file of the same
       // name.
       fs::remove(dir / "settings.db");
       fs::create_directory(dir / "settings.db");
       return nullptr;
     }},
};

class SettingsTrouble : public testing::TestWithParam<Trouble> {
 protected:
  void SetUp() override {
    Log::SetEcho(false);
    ASSERT_FALSE(DataDirectory::Set(dir_.Path()).has_value());
  }
  void TearDown() override {
    engine_.reset();
    StoredSettings::UseMemory();
    Log::SetEcho(true);
  }

  // Each call is a fresh start of the game: the old engine is destroyed before the new one is
  // built, so two never coexist. References from an earlier launch must not be used afterwards.
  PowerUpsManager& Launch() {
    engine_.reset();
    engine_.emplace();
    PowerUpsManager* manager = PowerUpsManager::Instance();
    engine_->Frame(1.0 / 60.0);
    return *manager;
  }

  Bytes FileBytes() const { return ReadWholeFile(dir_ / "powerups", 1 << 20).value_or(Bytes{}); }

  // Declared before the engine, so it is destroyed after it.
  test::TempDir dir_;
  std::optional<Engine> engine_;
};

TEST_P(SettingsTrouble, KeepsThePowerUpFileByteForByteAndItsLevelsInPlay) {
  ASSERT_TRUE(StoredSettings::UseSqlite(dir_.Path()));
  // Two separate launches buy one level each, so the second must carry on from the stored first: 0
  // + 1 + 1 gives the 2 expected at the end.
  ASSERT_TRUE(Launch().BuyUpgrade(kBurstRecharge));
  ASSERT_TRUE(Launch().BuyUpgrade(kBurstRecharge));
  const Bytes bought = FileBytes();
  engine_.reset();
  StoredSettings::UseMemory();  // the game ends, letting go of its settings file

  // Held in a local until the test body ends, which keeps a lock in place through the launch and
  // the checks below.
  std::shared_ptr<void> trouble = GetParam().make(dir_.Path());
  // The result is not asserted here, unlike above, because the settings file has just been
  // spoiled.
  StoredSettings::UseSqlite(dir_.Path());
  PowerUpsManager& manager = Launch();

  EXPECT_EQ(FileBytes(), bought);
  ASSERT_TRUE(manager.powerUpData.has_value()) << "the upgrades are the file's";
  EXPECT_EQ(manager.GetPowerUp(kBurstRecharge)->currentLevel, 2);
}

INSTANTIATE_TEST_SUITE_P(Troubles, SettingsTrouble, testing::ValuesIn(kTroubles),
                         [](const testing::TestParamInfo<Trouble>& tested) {
                           std::string name = tested.param.name;
                           for (char& c : name) {
                             // Test names may hold only letters, digits and underscores: "a
                             // directory" becomes "a_directory". The cast matters because isalnum
                             // is undefined for negative char values.
                             if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                           }
                           return name;
                         });

}  // namespace
}  // namespace plumora
