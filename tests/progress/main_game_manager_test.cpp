/*
 * Checks how the progress store turns catalogues and stored settings into its state, and how it
 * writes changes back. Each test prepares the settings first, then creates the store, because the
 * stored values are read at creation. Afterwards it calls the store and compares its getters, the
 * settings and the captured log. Skins and levels are kept as strings with one character per
 * entry, '1' for yes and '0' for no. Markers planted in the settings after creation reveal whether
 * a call wrote anything.
 */
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/log/log.h"
#include "platform/storage/stored_settings.h"
#include "progress/main_game_manager.h"
#include "support/temp_dir.h"

namespace plumora {
namespace {

constexpr const char* kOutOfBounds = "Wrong ID: out of bounds!";

/// Skins whose `unlocked` flags are the characters of `flags`, each with its own picture.
std::vector<Skin> Skins(const std::string& flags) {
  std::vector<Skin> skins;
  for (char flag : flags) {
    // The size is read before the new skin is added, so the pictures are numbered from skin0.
    skins.push_back(Skin{.cost = 100, .unlocked = flag == '1', .complete = "skin" + std::to_string(skins.size())});
  }
  return skins;
}

/// Levels whose `unlocked` and `levelDone` flags are the characters of the two strings.
std::vector<Level> Levels(const std::string& unlocked, const std::string& done) {
  // The loop follows the length of `unlocked`, so `done` must be at least as long.
  std::vector<Level> levels;
  for (std::size_t i = 0; i < unlocked.size(); ++i) {
    levels.push_back(Level{.unlocked = unlocked[i] == '1', .levelDone = done[i] == '1'});
  }
  return levels;
}

class ProgressStore : public ::testing::Test {
 protected:
  void SetUp() override {
    // Tests and table cases rely on this leaving no values from an earlier run.
    StoredSettings::UseMemory();
    Log::ClearCapture();
  }

  /// The store of a fresh game, created on a root object with these catalogues as a scene
  /// recipe makes it.
  MainGameManager& Create(std::vector<Skin> skins, std::vector<Level> levels) {
    // Destroys the earlier engine together with its store, so a reference from a previous Create
    // must not be used after this.
    engine_.reset();
    engine_.emplace();
    // The catalogues are assigned only after AddComponent, yet the store builds its strings from
    // them. The scope therefore has to stay open until the function returns.
    Engine::BuildScope build(*engine_);
    auto* store = engine_->CreateObject("MainGameManager")->AddComponent<MainGameManager>();
    store->skins = std::move(skins);
    store->levels = std::move(levels);
    return *store;
  }
  // Three skins and three levels, the first of each unlocked and no level done.
  MainGameManager& Create() { return Create(Skins("100"), Levels("100", "000")); }

  std::optional<Engine> engine_;
};

struct StringCase {
  const char* name;
  const char* key;
  /// What the key holds before the start, if anything.
  std::optional<std::string> stored;
  /// The catalogue's flags for the key (skins' `unlocked`, levels' `unlocked` or `levelDone`).
  std::string flags;
  std::string expected;
};

TEST_F(ProgressStore, StoredStringsAreBuiltAndExtendedWithoutLosingProgress) {
  // Stored characters win and the catalogue only fills up the end. With "10" stored and flags
  // "1010", the first two characters stay and the last two, "10", are appended. Done levels are
  // the exception: "1" with flags "111" grows by zeros to "100", while a missing string is still
  // built from the flags.
  const std::vector<StringCase> cases = {
      {"first start", "unlockedSkins", std::nullopt, "100", "100"},
      {"longer catalogue keeps the stored characters", "unlockedSkins", "10", "1010", "1010"},
      {"same length is left alone", "unlockedSkins", "01", "11", "01"},
      {"longer stored string is kept", "unlockedSkins", "10110", "111", "10110"},
      {"literal \"no\" counts as missing", "unlockedSkins", "no", "101", "101"},
      {"levels extend from their flags", "unlockedLevels", "1", "101", "101"},
      {"levels start from their flags", "unlockedLevels", std::nullopt, "110", "110"},
      {"done levels start from levelDone", "doneLevels", std::nullopt, "101", "101"},
      {"done levels extend with 0 whatever the records say", "doneLevels", "1", "111", "100"},
  };
  for (const StringCase& c : cases) {
    SCOPED_TRACE(c.name);
    StoredSettings::UseMemory();
    // Has to happen before Create, which reads the value.
    if (c.stored) StoredSettings::SetString(c.key, *c.stored);
    const std::string key = c.key;
    // Zeros of the same length as the flags, so that Levels gets two strings that match.
    const std::string none(c.flags.size(), '0');
    // Puts the flags into the catalogue the key belongs to and gives the other one a single entry.
    MainGameManager& store = key == "unlockedSkins" ? Create(Skins(c.flags), Levels("1", "0"))
                             : key == "unlockedLevels" ? Create(Skins("1"), Levels(c.flags, none))
                                                      : Create(Skins("1"), Levels(none, c.flags));
    EXPECT_EQ(StoredSettings::GetString(c.key, ""), c.expected);
    const std::string& field = key == "unlockedSkins"    ? store.GetUnlockedSkins()
                               : key == "unlockedLevels" ? store.GetUnlockedLevels()
                                                         : store.GetDoneLevels();
    EXPECT_EQ(field, c.expected);
  }
}

TEST_F(ProgressStore, CreationNumbersTheCataloguesAndReadsTheStoredValues) {
  StoredSettings::SetInt("currency", 42);
  StoredSettings::SetInt("selectedSkin", 2);
  MainGameManager& store = Create();
  EXPECT_EQ(MainGameManager::instance.Get(), &store);
  for (std::size_t i = 0; i < 3; ++i) {
    // The helpers leave ID unset, so these numbers come from the store, which counts by position.
    EXPECT_EQ(store.skins[i].ID, static_cast<int>(i));
    EXPECT_EQ(store.levels[i].ID, static_cast<int>(i));
  }
  EXPECT_EQ(store.GetCurrency(), 42);
  EXPECT_EQ(store.GetSelectedSkin(), 2);
  // -1 stands for no level being played.
  EXPECT_EQ(store.GetCurrentPlayingLevel(), -1);
}

struct FlagCase {
  const char* name;
  // Receives a fresh store for its case, so the results of the cases don't add up.
  std::function<void(MainGameManager&)> call;
  const char* key;
  std::string expected;
  /// The one line the call logs, if any.
  std::optional<std::pair<LogLevel, std::string>> line;
};

TEST_F(ProgressStore, SettingOneCharacterStoresTheWholeStringOrRefuses) {
  // Skins "100", levels unlocked "100", done "000".
  const std::vector<FlagCase> cases = {
      {"unlock a skin", [](MainGameManager& s) { s.UnlockSkin(2); }, "unlockedSkins", "101", std::nullopt},
      {"buy a skin twice", [](MainGameManager& s) { s.UnlockSkin(0); }, "unlockedSkins", "100",
       std::pair{LogLevel::Info, std::string("Cannot buy twice. Check implementation in SkinShop.")}},
      {"skin past the catalogue", [](MainGameManager& s) { s.UnlockSkin(3); }, "unlockedSkins", "100",
       std::pair{LogLevel::Error, std::string(kOutOfBounds)}},
      {"negative skin", [](MainGameManager& s) { s.UnlockSkin(-1); }, "unlockedSkins", "100",
       std::pair{LogLevel::Error, std::string(kOutOfBounds)}},
      {"unlock a level", [](MainGameManager& s) { s.UnlockLevel(1); }, "unlockedLevels", "110", std::nullopt},
      {"level past the catalogue", [](MainGameManager& s) { s.UnlockLevel(3); }, "unlockedLevels", "100",
       std::pair{LogLevel::Error, std::string(kOutOfBounds)}},
      {"finish a level", [](MainGameManager& s) { s.LevelDone(0); }, "doneLevels", "100", std::nullopt},
      {"finished level past the catalogue", [](MainGameManager& s) { s.LevelDone(7); }, "doneLevels", "000",
       std::pair{LogLevel::Error, std::string(kOutOfBounds)}},
  };
  for (const FlagCase& c : cases) {
    SCOPED_TRACE(c.name);
    StoredSettings::UseMemory();
    MainGameManager& store = Create();
    // Drops whatever creation logged, so that the count below covers the call alone.
    Log::ClearCapture();
    c.call(store);
    // Also checked for refused calls, where the string must still be the one built at creation.
    EXPECT_EQ(StoredSettings::GetString(c.key, ""), c.expected);
    if (c.line) {
      EXPECT_EQ(Log::Captured().size(), 1u);
      EXPECT_TRUE(Log::Contains(c.line->first, c.line->second));
    } else {
      EXPECT_TRUE(Log::Captured().empty());
    }
  }
}

TEST_F(ProgressStore, AnAlreadyFinishedOrUnlockedLevelWritesNothing) {
  // Level 0 is already both unlocked and done. Level 1 is neither, so LevelDone(0) must not unlock
  // the next level either, or the second marker would vanish.
  MainGameManager& store = Create(Skins("1"), Levels("10", "10"));
  // Anything written now would replace these markers with the store's own strings.
  StoredSettings::SetString("doneLevels", "marker");
  StoredSettings::SetString("unlockedLevels", "marker");
  store.LevelDone(0);
  store.UnlockLevel(0);
  EXPECT_EQ(StoredSettings::GetString("doneLevels", ""), "marker");
  EXPECT_EQ(StoredSettings::GetString("unlockedLevels", ""), "marker");
}

TEST_F(ProgressStore, SkinQueriesOutsideTheCatalogueFallBackSafely) {
  MainGameManager& store = Create();
  EXPECT_TRUE(store.IsSkinUnlocked(0));
  // Inside the catalogue but locked; the ids after it lie outside and give the same answer.
  EXPECT_FALSE(store.IsSkinUnlocked(1));
  EXPECT_FALSE(store.IsSkinUnlocked(3));
  EXPECT_FALSE(store.IsSkinUnlocked(-1));

  EXPECT_EQ(store.GetCompleteSkinImage(2), "skin2");
  EXPECT_TRUE(Log::Captured().empty());
  // The first id past the end, one far beyond it and one below zero.
  for (int id : {3, 40, -1}) {
    Log::ClearCapture();
    EXPECT_EQ(store.GetCompleteSkinImage(id), "skin0");
    EXPECT_TRUE(Log::Contains(
        LogLevel::Info, "Skin out of bound. Wrong entry in database? Not updated game? Will return default skin 0."));
  }
}

struct WithdrawCase {
  int coins;
  int cost;
  bool taken;
  int left;
};

TEST_F(ProgressStore, WithdrawingTakesCoinsOnlyWhenThereAreEnough) {
  // The middle case is the limit: a price equal to the balance is accepted and leaves 0.
  const std::vector<WithdrawCase> cases = {{499, 500, false, 499}, {500, 500, true, 0}, {501, 500, true, 1}};
  for (const WithdrawCase& c : cases) {
    SCOPED_TRACE(c.coins);
    StoredSettings::UseMemory();
    StoredSettings::SetInt("currency", c.coins);
    MainGameManager& store = Create();
    // The store keeps its own count after creation, so this doesn't change the balance. If the
    // setting is still -7 afterwards, the refused withdrawal wrote nothing.
    StoredSettings::SetInt("currency", -7);  // a marker: any write replaces it
    EXPECT_EQ(store.WithDrawMoney(c.cost), c.taken);
    EXPECT_EQ(store.GetCurrency(), c.left);
    EXPECT_EQ(StoredSettings::GetInt("currency", 0), c.taken ? c.left : -7);
  }
}

TEST_F(ProgressStore, TheCoinCountHoldsAtTheLargestValueInsteadOfWrapping) {
  StoredSettings::SetInt("currency", INT_MAX - 3);
  MainGameManager& store = Create();
  store.IncrementCurrency(2);
  EXPECT_EQ(store.GetCurrency(), INT_MAX - 1);
  // The count is one below the limit here, so adding 5 would overflow an int; it stops at INT_MAX,
  // and the next two calls leave it there.
  store.IncrementCurrency(5);
  store.IncrementCurrency();
  store.IncrementCurrency(INT_MAX);
  EXPECT_EQ(store.GetCurrency(), INT_MAX);
  EXPECT_EQ(StoredSettings::GetInt("currency", 0), INT_MAX);
  // The count at the limit is an ordinary balance and can be spent: 500 less is stored.
  EXPECT_TRUE(store.WithDrawMoney(500));
  EXPECT_EQ(StoredSettings::GetInt("currency", 0), INT_MAX - 500);
}

TEST_F(ProgressStore, AStoredCoinCountOutsideItsRangeIsReadAtTheNearerEndWithOneWarning) {
  struct Case {
    int stored;
    int read;
  };
  for (Case c : {Case{-500, 0}, Case{INT_MIN, 0}, Case{0, 0}, Case{INT_MAX, INT_MAX}}) {
    SCOPED_TRACE(c.stored);
    StoredSettings::UseMemory();
    StoredSettings::SetInt("currency", c.stored);
    Log::ClearCapture();
    Create();
    // A second start on the same settings. One warning in total means that the repeated start has
    // nothing left to report.
    MainGameManager& again = Create();
    EXPECT_EQ(again.GetCurrency(), c.read);
    int warnings = 0;
    for (const LogLine& line : Log::Captured()) {
      // Looks for the key in its quotes, so warnings about other settings don't count.
      if (line.level == LogLevel::Warning && line.text.find("\"currency\"") != std::string::npos) ++warnings;
    }
    // A value that is read unchanged, such as 0 or INT_MAX, must give no warning.
    EXPECT_EQ(warnings, c.stored == c.read ? 0 : 1);
  }
}

TEST_F(ProgressStore, CoinsAndTheSelectedSkinAreStoredAtOnce) {
  test::TempDir dir;
  ASSERT_TRUE(StoredSettings::UseSqlite(dir.Path()));
  MainGameManager& store = Create();
  store.IncrementCurrency();
  store.IncrementCurrency(25);
  store.SetSelectedSkin(2);
  // The call without an argument adds 1, and 25 more make 26.
  EXPECT_EQ(store.currency, 26);

  // Reopening the file without a save: what the store wrote is already there.
  ASSERT_TRUE(StoredSettings::UseSqlite(dir.Path()));
  EXPECT_EQ(StoredSettings::GetInt("currency", 0), 26);
  EXPECT_EQ(StoredSettings::GetInt("selectedSkin", 0), 2);
  // Lets go of the database file before the temporary directory is destroyed at the end of the
  // test.
  StoredSettings::UseMemory();
}

TEST_F(ProgressStore, ASecondCopyFromANewSceneRemovesItselfAndTheFirstKeepsItsState) {
  Engine& engine = engine_.emplace();
  // The recipe runs at every load of the scene, so the second load makes another store.
  engine.RegisterScene("Menu", [](Engine& e) {
    auto* store = e.CreateObject("MainGameManager")->AddComponent<MainGameManager>();
    store->skins = Skins("10");
    store->levels = Levels("1", "0");
  });
  engine.LoadSceneNow("Menu");
  MainGameManager* first = MainGameManager::instance.Get();
  ASSERT_NE(first, nullptr);
  // Gives the first store values that a newly made one wouldn't have, so the two can be told
  // apart.
  first->IncrementCurrency(3);
  first->tutorialForGameScene = true;

  engine.LoadSceneNow("Menu");
  std::vector<MainGameManager*> stores;
  engine.FindObjectsOfType(stores, true);
  // The copy must already be gone when the load returns, and the first store must have outlived
  // the change of scene.
  EXPECT_EQ(stores, (std::vector<MainGameManager*>{first}));
  EXPECT_EQ(MainGameManager::instance.Get(), first);
  EXPECT_EQ(first->currency, 3);
  EXPECT_TRUE(first->tutorialForGameScene);
}

}  // namespace
}  // namespace plumora
