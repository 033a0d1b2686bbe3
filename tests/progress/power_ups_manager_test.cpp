/*
 * Runs the power-up manager through whole starts of the game and checks its table, its save file,
 * the settings flag InitPowerUps and the log against each other. The flag decides what a start
 * does: without it the table is built and saved, with it the file is read. Several tests therefore
 * set the flag and plant a file before launching. Others launch twice, to prove that a purchase
 * reached the disk. Damaged and missing files, failing saves and unreadable settings follow, and a
 * player's file must survive each of them.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/log/log.h"
#include "platform/nrbf/graph.h"
#include "platform/nrbf/reader.h"
#include "platform/nrbf/writer.h"
#include "platform/storage/atomic_file.h"
#include "platform/storage/data_directory.h"
#include "platform/storage/stored_settings.h"
#include "progress/power_up_file.h"
#include "progress/power_ups_manager.h"
#include "support/sql_file.h"
#include "support/temp_dir.h"

namespace plumora {
namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr const char* kNotFound = "Error: Power Ups file not found. Check that the file has been saved before. Path: ";
constexpr const char* kNotLoaded =
    "Couldn't load power ups into local variable. Check path. Check that it has been saved there before. ";
// The manager takes plain int indices, so the enumerator is converted once here.
constexpr int kBurstRecharge = static_cast<int>(EPowerUps::BurstRecharge);

// Reads at most 1 MiB. An unreadable fixture comes back empty and then shows up as a mismatch in
// the comparison.
Bytes Fixture(const std::string& name) {
  return ReadWholeFile(std::filesystem::path(PLUMORA_TEST_DIR) / "nrbf" / "fixtures" / name, 1 << 20).value_or(Bytes{});
}

// Each Launch is one start of the game: a fresh engine whose PowerUpsManager has run its
// first frame, on the same stored settings and data directory.
class PowerUpsSaveFile : public ::testing::Test {
 protected:
  void SetUp() override {
    StoredSettings::UseMemory();
    // Set hands back an error if there is one, so an empty result means success.
    ASSERT_FALSE(DataDirectory::Set(dir_.Path()).has_value());
    Log::ClearCapture();
  }

  // The order matters: the old engine goes first, then Instance is asked for under the new one,
  // and the single frame lets the manager do its loading or first save. The reference it returns
  // is dead after the next Launch.
  PowerUpsManager& Launch() {
    engine_.reset();
    engine_.emplace();
    PowerUpsManager* manager = PowerUpsManager::Instance();
    engine_->Frame(1.0 / 60.0);
    return *manager;
  }

  std::filesystem::path File() const { return dir_ / "powerups"; }
  std::string Path() const { return File().string(); }
  Bytes FileBytes() const { return ReadWholeFile(File(), 1 << 20).value_or(Bytes{}); }
  void WriteFile(const Bytes& bytes) const { ASSERT_TRUE(ReplaceFileAtomically(File(), bytes)); }

  // Declared before the engine, so it is destroyed after it and the directory outlasts the game
  // running on it.
  test::TempDir dir_;
  std::optional<Engine> engine_;
};

TEST_F(PowerUpsSaveFile, FirstStartCreatesTheTableAndWritesWhatMonoWrites) {
  PowerUpsManager& manager = Launch();
  ASSERT_TRUE(manager.powerUpData.has_value());
  EXPECT_EQ(*manager.powerUpData, FirstStartPowerUps());
  EXPECT_EQ(manager.GetNumberOfPowerUps(), 8);
  EXPECT_EQ(StoredSettings::GetInt("InitPowerUps", 0), 1);
  // Compares byte for byte, so a change in record order or in sharing fails even if the table
  // would read back the same.
  EXPECT_EQ(FileBytes(), Fixture("powerups_first_start.bin"));
  EXPECT_TRUE(Log::Contains(LogLevel::Info, "Power Ups Saved to " + Path()));
}

TEST_F(PowerUpsSaveFile, BuyingBurstRechargeRaisesTheLevelAndRewritesTheFile) {
  PowerUpsManager& manager = Launch();
  ASSERT_TRUE(manager.BuyUpgrade(kBurstRecharge));
  const PowerUp* burst = manager.GetPowerUp(kBurstRecharge);
  ASSERT_NE(burst, nullptr);
  EXPECT_EQ(burst->title, "Burst Recharge Time");
  EXPECT_EQ(burst->currentLevel, 1);
  EXPECT_EQ(burst->CurrentValue(), 25.0f);
  // Prices are indexed by the current level, so after the first purchase entry 1 is the next one
  // to pay.
  EXPECT_EQ(burst->cost[static_cast<std::size_t>(burst->currentLevel)], 1000) << "the next price shown";
  // One save comes from the first start, the other from the purchase.
  EXPECT_EQ(Log::Count(LogLevel::Info, "Power Ups Saved to " + Path()), 2);

  PowerUpFileRead saved = ReadPowerUpFile(FileBytes());
  ASSERT_TRUE(saved.data.has_value());
  EXPECT_EQ(*saved.data, *manager.powerUpData);
}

TEST_F(PowerUpsSaveFile, BuyingPastTheTopLevelIsRefusedAndWritesNothing) {
  PowerUpsManager& manager = Launch();
  const int slowMotion = static_cast<int>(EPowerUps::SlowMotionTime);
  // This upgrade goes from level 0 to 2, so two purchases reach the top and the third must fail.
  ASSERT_TRUE(manager.BuyUpgrade(slowMotion));
  ASSERT_TRUE(manager.BuyUpgrade(slowMotion));
  const Bytes atTop = FileBytes();
  // The launch and both purchases logged saves, which would hide the absence of a new one.
  Log::ClearCapture();

  EXPECT_FALSE(manager.BuyUpgrade(slowMotion));
  EXPECT_EQ(manager.GetPowerUp(slowMotion)->currentLevel, 2);
  EXPECT_TRUE(Log::Contains(LogLevel::Error,
                            "PowerUps current level >= max level. Button shouldn't have called this method. Should "
                            "be handled by UIManager."));
  EXPECT_FALSE(Log::Contains(LogLevel::Info, "Power Ups Saved to " + Path()));
  EXPECT_EQ(FileBytes(), atTop);
}

TEST_F(PowerUpsSaveFile, IndicesOutsideTheTableAreRefused) {
  PowerUpsManager& manager = Launch();
  // The table has indices 0 to 7, so these are the nearest ones outside on either side.
  for (int idx : {-1, 8}) {
    Log::ClearCapture();
    EXPECT_EQ(manager.GetPowerUp(idx), nullptr);
    EXPECT_TRUE(Log::Contains(LogLevel::Error, "No such power up existent at index: " + std::to_string(idx) + "!"));
    EXPECT_FALSE(manager.BuyUpgrade(idx));
    EXPECT_TRUE(Log::Contains(LogLevel::Error,
                              "Cannot buy an upgrade that has index greater than the available amount of power ups."));
  }
}

TEST_F(PowerUpsSaveFile, FiveUpgradesSurviveTheFileWithSharedPostfixes) {
  PowerUpsManager& first = Launch();
  // Levels 1, 0, 1, 2, 0, 0, 1, 0: the table mono wrote into powerups_upgraded.bin.
  for (EPowerUps bought : {EPowerUps::SlowMotionTime, EPowerUps::BurstPower, EPowerUps::BurstRecharge,
                           EPowerUps::BurstRecharge, EPowerUps::CoinMagnetFrequency}) {
    ASSERT_TRUE(first.BuyUpgrade(static_cast<int>(bought)));
  }
  // A copy is needed, because the next Launch destroys the manager that owns this table.
  const PowerUpData bought = *first.powerUpData;
  const Bytes file = FileBytes();
  EXPECT_EQ(file, Fixture("powerups_upgraded.bin"));

  PowerUpsManager& next = Launch();
  ASSERT_TRUE(next.powerUpData.has_value());
  EXPECT_EQ(*next.powerUpData, bought);
  EXPECT_TRUE(Log::Contains(LogLevel::Info, "Power Ups Loaded from " + Path()));

  // Comparing tables can't show whether two power-ups share one string object, so the file is read
  // again at record level.
  NrbfReadResult graph = ReadNrbf(file, PowerUpFileSchema());
  ASSERT_TRUE(graph.graph.has_value());
  std::vector<std::optional<NrbfObject>> records = graph.graph->Root().Objects("powerUps");
  // The member is looked up by this exact spelling.
  auto postfix = [&](EPowerUps p) { return records[static_cast<std::size_t>(p)]->Value("valPostifx"); };
  EXPECT_EQ(postfix(EPowerUps::SlowMotionTime), postfix(EPowerUps::BurstRecharge)) << "one \"sec\" object";
  EXPECT_EQ(postfix(EPowerUps::SlowMotionFreq), postfix(EPowerUps::CoinMagnetFrequency)) << "one \"%\" object";
  EXPECT_NE(postfix(EPowerUps::SlowMotionTime), postfix(EPowerUps::SlowMotionFreq));
}

TEST_F(PowerUpsSaveFile, ReadsTheTableInEveryRecordOrderMonoAccepts) {
  for (const char* fixture : {"powerups_first_start.bin", "powerups_reordered.bin", "powerups_inline.bin"}) {
    SCOPED_TRACE(fixture);
    // Marks the first start as done, so that Launch reads the planted file instead of building a
    // new table.
    StoredSettings::SetInt("InitPowerUps", 1);
    WriteFile(Fixture(fixture));
    PowerUpsManager& manager = Launch();
    ASSERT_TRUE(manager.powerUpData.has_value());
    EXPECT_EQ(*manager.powerUpData, FirstStartPowerUps());
  }
}

// Accepts levels outside the range on purpose: the damaged cases are made from them.
PowerUpData WithLevel(EPowerUps index, std::int32_t level) {
  PowerUpData data = FirstStartPowerUps();
  data.powerUps[static_cast<std::size_t>(index)].currentLevel = level;
  return data;
}

// A readable graph whose root is a single record rather than the table.
Bytes RecordAsRoot() {
  // A well-formed graph with one record and just its title. It gets past the reader and is refused
  // only for the type of its root.
  NrbfGraph graph(PowerUpFileSchema());
  NrbfRef record = graph.AddObject("PowerUp");
  graph.Set(record, "title", graph.AddString("Slow motion"));
  graph.SetRoot(record);
  return WriteNrbf(graph);
}

struct DamagedCase {
  const char* name;
  Bytes bytes;
  /// Why the file is refused, as the one line gives it.
  std::string reason;
};

// Returns copies of the texts, which stay valid when the capture is cleared.
std::vector<std::string> LinesAt(LogLevel level) {
  std::vector<std::string> lines;
  for (const LogLine& line : Log::Captured()) {
    if (line.level == level) lines.push_back(line.text);
  }
  return lines;
}

TEST_F(PowerUpsSaveFile, ADamagedFileIsMovedAsideWithOneLineAndAFreshTableTakesItsPlace) {
  Bytes truncated = Fixture("powerups_first_start.bin");
  // Half the file keeps its valid beginning, so reading starts normally and then runs out of
  // bytes.
  truncated.resize(truncated.size() / 2);
  // The cases fail at successive depths: no bytes, a cut, no header, the wrong root, the wrong
  // number of slots and, last, a level out of range. Level 6 is refused because that power-up
  // allows 0 to 5.
  const std::vector<DamagedCase> cases = {
      {"empty", {}, "only 0 are left (at byte 0)"},
      {"truncated", truncated, "are left (at byte"},
      {"not a save file", Bytes(64, 0x5A), "no serialization header"},
      {"record as root", RecordAsRoot(), "its root is a PowerUp, not a PowerUpData"},
      {"263 slots, mostly absent", Fixture("powerups_nulls.bin"), "it holds 263 power-ups instead of 8"},
      {"level past the top", WritePowerUpFile(WithLevel(EPowerUps::BurstRecharge, 6)),
       "power-up 3: currentLevel 6 is outside 0..5"},
      {"negative level", WritePowerUpFile(WithLevel(EPowerUps::SlowMotionTime, -1)),
       "power-up 0: currentLevel -1 is outside 0..2"},
  };
  for (const DamagedCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Frees the first number again. Otherwise the copy from the previous case would push this one
    // to the next number.
    std::filesystem::remove(dir_ / "powerups.damaged-1");
    StoredSettings::SetInt("InitPowerUps", 1);
    WriteFile(c.bytes);
    Log::ClearCapture();
    PowerUpsManager& manager = Launch();

    const std::string moved = (dir_ / "powerups.damaged-1").string();
    std::vector<std::string> errors = LinesAt(LogLevel::Error);
    ASSERT_EQ(errors.size(), 1u) << "one line says it all";
    EXPECT_TRUE(errors[0].starts_with("powerups: " + Path() + " is damaged (")) << errors[0];
    EXPECT_NE(errors[0].find(c.reason), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("moved it to " + moved), std::string::npos) << errors[0];
    // The moved copy must equal the planted bytes, so nothing is repaired or rewritten on the way.
    EXPECT_EQ(ReadWholeFile(moved, 1 << 20), c.bytes) << "the player's file is kept, as found";
    EXPECT_EQ(FileBytes(), Fixture("powerups_first_start.bin"));
    ASSERT_TRUE(manager.powerUpData.has_value());
    // Raises the fresh table from level 0 to 1, which the next start below has to find in the new
    // file.
    EXPECT_TRUE(manager.BuyUpgrade(kBurstRecharge)) << "upgrades can be bought again";

    Log::ClearCapture();
    EXPECT_EQ(Launch().GetPowerUp(kBurstRecharge)->currentLevel, 1);
    EXPECT_TRUE(LinesAt(LogLevel::Error).empty()) << "the next start finds a sound file";
  }
}

TEST_F(PowerUpsSaveFile, AnEarlierDamagedCopyIsNeverReplaced) {
  // One byte each, 1 here and 2 below, is enough to tell which file ended up where.
  ASSERT_TRUE(ReplaceFileAtomically(dir_ / "powerups.damaged-1", Bytes{1}));
  StoredSettings::SetInt("InitPowerUps", 1);
  WriteFile(Bytes{2});
  Launch();
  EXPECT_EQ(ReadWholeFile(dir_ / "powerups.damaged-1", 16), Bytes{1});
  EXPECT_EQ(ReadWholeFile(dir_ / "powerups.damaged-2", 16), Bytes{2});
}

TEST_F(PowerUpsSaveFile, AMissingFileIsNotReplacedByAFreshTable) {
  StoredSettings::SetInt("InitPowerUps", 1);
  // The second round shows that the first start neither wrote a file nor cleared the flag, since
  // both starts must behave alike.
  for (int start = 0; start < 2; ++start) {
    Log::ClearCapture();
    PowerUpsManager& manager = Launch();
    EXPECT_FALSE(manager.powerUpData.has_value());
    EXPECT_TRUE(Log::Contains(LogLevel::Error, kNotFound + Path()));
    EXPECT_TRUE(Log::Contains(LogLevel::Error, kNotLoaded));
    EXPECT_FALSE(manager.BuyUpgrade(kBurstRecharge));
    // Checked after the refused purchase, which must not create the file either.
    EXPECT_FALSE(FileExists(File()));
  }
}

TEST_F(PowerUpsSaveFile, AFailedSaveBuysNothingAndTheFirstGoodSaveCountsAsTheFirstStart) {
  // A directory where the file belongs makes every save fail at the rename.
  std::filesystem::create_directory(File());
  PowerUpsManager& manager = Launch();
  ASSERT_TRUE(manager.powerUpData.has_value()) << "the run still has its table";
  EXPECT_FALSE(Log::Contains(LogLevel::Info, "Power Ups Saved to " + Path()));
  // The flag follows the save and not the building of the table. Were it set here, the next start
  // would look for a file that doesn't exist.
  EXPECT_EQ(StoredSettings::GetInt("InitPowerUps", 0), 0) << "the next start builds the table again";

  EXPECT_FALSE(manager.BuyUpgrade(kBurstRecharge));
  // The purchase failed at its save, so the level in memory has to be back at 0.
  EXPECT_EQ(manager.GetPowerUp(kBurstRecharge)->currentLevel, 0) << "a level the file lacks is not kept";

  // Clears the path, so the same running manager can save again without a new start.
  std::filesystem::remove(File());
  ASSERT_TRUE(manager.BuyUpgrade(kBurstRecharge));
  // This purchase was the first save to succeed, so it also sets the flag that the start had to
  // leave at 0.
  EXPECT_EQ(StoredSettings::GetInt("InitPowerUps", 0), 1);
  // Level 1 proves that the start read the file; a table built anew would be at 0.
  EXPECT_EQ(Launch().GetPowerUp(kBurstRecharge)->currentLevel, 1);
}

TEST_F(PowerUpsSaveFile, SavingNoTableIsRefused) {
  PowerUpsManager& manager = Launch();
  EXPECT_FALSE(manager.SaveToJsonFile(nullptr));
  EXPECT_TRUE(Log::Contains(LogLevel::Error, "NullPointerException: Cannot save PowerUps data is null."));
}

// The power-up file is the player's upgrades, bought with coins: a start whose settings
// cannot be read (locked, emptied, from a newer game, not a file) must neither replace nor
// lose it.
namespace fs = std::filesystem;

// One way to spoil the settings database, with the name under which its test runs.
struct Trouble {
  const char* name;
  /// Spoils the settings file of `dir`; what it returns lives until the start is over.
  std::function<std::shared_ptr<void>(const fs::path& dir)> make;
};

// GoogleTest finds this through the parameter's type and prints the name instead of raw bytes.
void PrintTo(const Trouble& trouble, std::ostream* out) { *out << trouble.name; }

const Trouble kTroubles[] = {
    {"locked by another program",
     [](const fs::path& dir) -> std::shared_ptr<void> {
       // The lock lasts as long as the returned pointer, so the caller has to hold on to it. The
       // other cases do lasting damage and return null.
       return std::make_shared<test::ForeignLock>(dir / "settings.db");
     }},
    {"emptied",
     [](const fs::path& dir) -> std::shared_ptr<void> {
       fs::resize_file(dir / "settings.db", 0);
       return nullptr;
     }},
    {"written by a newer game",
     [](const fs::path& dir) -> std::shared_ptr<void> {
       // SQLite leaves user_version to the application, so the number can be raised without
       // touching the tables.
       test::RunSql(dir / "settings.db", "PRAGMA user_version = 2");
       return nullptr;
     }},
    {"a directory",
     [](const fs::path& dir) -> std::shared_ptr<void> {
       // The file has to go first, because a directory can't be created under a name already in
       // use.
       fs::remove(dir / "settings.db");
       fs::create_directory(dir / "settings.db");
       return nullptr;
     }},
};

class SettingsTroubleTest : public PowerUpsSaveFile, public testing::WithParamInterface<Trouble> {
 protected:
  void TearDown() override {
    // The engine goes before the settings are switched, so no manager is left using the database.
    engine_.reset();
    StoredSettings::UseMemory();  // lets go of the file before the directory goes
  }
};

TEST_P(SettingsTroubleTest, KeepsThePowerUpFileByteForByteAndItsLevelsInPlay) {
  ASSERT_TRUE(StoredSettings::UseSqlite(dir_.Path()));
  // Each launch buys one level, the second on top of what the first saved, which leaves the file
  // at level 2.
  ASSERT_TRUE(Launch().BuyUpgrade(kBurstRecharge));
  ASSERT_TRUE(Launch().BuyUpgrade(kBurstRecharge));
  const Bytes bought = FileBytes();
  // The database is closed properly first, so the trouble made below is the only thing wrong with
  // it.
  engine_.reset();
  StoredSettings::UseMemory();  // the game ends, letting go of its settings file

  // Kept in a local until the test ends, which keeps the lock in place during the launch.
  std::shared_ptr<void> trouble = GetParam().make(dir_.Path());
  // The result goes unchecked, unlike that of the first opening: with spoiled settings this call
  // may fail, and the start has to cope.
  StoredSettings::UseSqlite(dir_.Path());
  PowerUpsManager& manager = Launch();

  // With the flag out of reach this could look like a first start, and a first start would
  // overwrite the file with level 0 throughout.
  EXPECT_EQ(FileBytes(), bought);
  ASSERT_TRUE(manager.powerUpData.has_value()) << "the upgrades are the file's";
  EXPECT_EQ(manager.GetPowerUp(kBurstRecharge)->currentLevel, 2);
}

INSTANTIATE_TEST_SUITE_P(Troubles, SettingsTroubleTest, testing::ValuesIn(kTroubles),
                         [](const testing::TestParamInfo<Trouble>& tested) {
                           std::string name = tested.param.name;
                           // GoogleTest allows only letters, digits and underscores in these
                           // names, so "a directory" becomes "a_directory".
                           for (char& c : name) {
                             // The cast is needed because isalnum is undefined for negative
                             // values, which a plain char can hold.
                             if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                           }
                           return name;
                         });

}  // namespace
}  // namespace plumora
