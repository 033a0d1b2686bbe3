#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/handle.h"
#include "platform/storage/stored_key.h"
#include "progress/catalogue.h"

namespace plumora {

/// The one keeper of the player's progress: coins, unlocked skins, unlocked and finished
/// levels and the selected skin, each written to stored settings the moment it changes. It
/// also carries the skin and level catalogues and a little state that crosses scenes.
///
/// The skin and level states are stored as one "0"/"1" character per catalogue entry. When
/// an update ships a longer catalogue the stored strings grow on the next start and keep
/// every character the player already has.
///
/// Set `skins` and `levels` before the object is created (inside an Engine::BuildScope); the
/// store lives on a root object and survives every scene load.
class MainGameManager : public Behaviour {
 public:
  /// The one live store.
  static inline Ref<MainGameManager> instance;

  /// The skin catalogue; the index is the skin ID.
  std::vector<Skin> skins;
  /// The level catalogue; the index is the level ID.
  std::vector<Level> levels;
  /// True while a tutorial started from the menu's Play question runs: it then continues into
  /// the endless run instead of the menu.
  bool tutorialForGameScene = false;
  /// The coin count; mirrors "currency".
  int currency = 0;
  /// One character per skin, "1" unlocked; mirrors "unlockedSkins".
  std::string unlockedSkins;
  /// One character per level, "1" unlocked; mirrors "unlockedLevels".
  std::string unlockedLevels;
  /// One character per level, "1" finished; mirrors "doneLevels".
  std::string doneLevels;
  /// The skin the bird wears; mirrors "selectedSkin".
  int selectedSkin = 0;
  /// The level whose scene the level selector started last; -1 until then. Never stored.
  int currentPlayingLevel = -1;
  /// Raised when a run ended with a new high score; the menu celebrates once and lowers it.
  bool newHighScoreHome = false;

  /// Unlocks skin `ID` and stores "unlockedSkins"; refuses IDs outside the catalogue and
  /// skins already unlocked, each with a log line.
  void UnlockSkin(int ID);
  /// Marks level `ID` finished and stores "doneLevels" (nothing when it already is).
  void LevelDone(int ID);
  /// Unlocks level `ID` and stores "unlockedLevels" (nothing when it already is).
  void UnlockLevel(int ID);
  /// Plain set and get of `currentPlayingLevel`.
  void SetCurrentPlayingLevel(int ID);
  int GetCurrentPlayingLevel() const;
  /// True when skin `ID` is unlocked; false for any ID outside the stored string.
  bool IsSkinUnlocked(int ID) const;
  /// Takes `cost` coins and stores the rest when there are enough; otherwise changes nothing.
  /// True when the coins were taken.
  bool WithDrawMoney(int cost);
  /// One more coin, stored at once.
  void IncrementCurrency();
  /// `amount` more coins, stored at once. The count holds at the largest 32-bit value.
  void IncrementCurrency(int amount);
  /// The mirrored values.
  int GetCurrency() const;
  const std::string& GetUnlockedSkins() const;
  const std::string& GetUnlockedLevels() const;
  const std::string& GetDoneLevels() const;
  int GetSelectedSkin() const;
  /// Selects skin `ID` and stores "selectedSkin".
  void SetSelectedSkin(int ID);
  /// Plain get and set of `newHighScoreHome`.
  bool GetNewHighScoreHome() const;
  void SetNewHighScoreHome(bool b);
  /// The whole-bird picture of skin `skin_id`; skin 0's (after an info line) for an ID the
  /// catalogue lacks, such as one from a score-board entry of a newer game version.
  const SpriteAsset& GetCompleteSkinImage(int skin_id) const;
  /// Reacts to each loaded scene, by name.
  void OnLevelFinishedLoading(const std::string& scene);

 protected:
  void OnCreate() override;
  /// Shows the coins on the menu, which the store starts in.
  void Start() override;

 private:
  /// The menu controller's coin display, when the menu is there.
  void RefreshMenuCoins();
  void MarkLevel(std::string& flags, const StoredString& key, int ID);
  /// The coin count becomes `value`, held within the stored range, and is stored.
  void SetCurrency(std::int64_t value);
};

}  // namespace plumora
