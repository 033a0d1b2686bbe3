#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/core/singleton.h"
#include "progress/power_up.h"

namespace plumora {

/// Owns the power-up table: the value of each power-up at each level, the bought levels and
/// the "/powerups" save file that keeps them between launches. The table is built and saved
/// on the very first start ("InitPowerUps" then reads 1) and read from the file on every
/// later one; each bought level rewrites the file.
///
/// A file that is there is never replaced by a fresh table, whatever the settings say. A file
/// that holds no usable table is moved aside as "powerups.damaged-N" and a fresh table takes
/// its place. When there is no table (the file went missing after the first start, or the
/// settings cannot be saved this session) readers get the first-start values and no level can
/// be bought, so no coins are spent on an upgrade that could not be kept.
class PowerUpsManager : public Singleton<PowerUpsManager> {
 public:
  /// Design data: entry i holds the pictures of power-up i by level.
  std::vector<PowerUpSprites> powerUpSprites;
  /// The loaded or created table; absent until the first frame, and for good if loading fails.
  std::optional<PowerUpData> powerUpData;

  /// The record at `idx` (see EPowerUps), or nullptr after an error line when there is none.
  /// While the table is absent, the first-start record: users always find a value to run on.
  const PowerUp* GetPowerUp(int idx) const;
  /// How many power-ups there are.
  int GetNumberOfPowerUps() const;
  /// The picture of power-up `idx` at `level` (design data), or nullptr when it has none.
  const SpriteAsset* Picture(int idx, int level) const;
  /// The picture of power-up `idx` at its bought level, or nullptr.
  const SpriteAsset* CurrentPicture(int idx) const;
  /// Buys the next level of power-up `idx` and saves the table. Takes no coins: the caller
  /// withdraws the price (cost[currentLevel] read before the call), and only when this
  /// returns true. False when there is no table, the index or level is refused (error line),
  /// or the file could not be written (the level stays as it was).
  bool BuyUpgrade(int idx);
  /// Raises power-up `idx` one level and saves; false (nothing changed) at the top level or
  /// when the save fails.
  /// Warning: needs the table and a valid index; BuyUpgrade checks both.
  bool UpgradePowerUp(int idx);
  /// Makes the first-start table the live one and saves it; true when it was saved.
  bool CreatePowerUps();
  /// Writes `puData` to "/powerups" in the data directory, replacing the old file atomically.
  /// True when the new file is in place; false, writing nothing, while the settings are kept
  /// in memory only (see StoredSettings::KeepsWrites).
  bool SaveToJsonFile(const PowerUpData* puData);
  /// Reads "/powerups" into `powerUpData`. It stays absent when the file is missing or cannot
  /// be read; a file that holds no usable table is moved aside and a fresh table saved.
  void LoadJsonFile();
  /// LoadJsonFile, with an error line when no table came of it.
  void LoadJsonToPowerUps();

 protected:
  void Start() override;

 private:
  bool SaveTable();
  /// Moves a file the game cannot use aside (never deleting it) and starts a fresh table.
  void ReplaceDamagedFile(const std::string& path, const std::string& reason);
};

}  // namespace plumora
