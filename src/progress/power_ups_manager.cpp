#include "progress/power_ups_manager.h"

#include <string>

#include "common/settings_keys.h"
#include "platform/log/assert.h"
#include "platform/log/log.h"
#include "platform/storage/atomic_file.h"
#include "platform/storage/damaged_file.h"
#include "platform/storage/data_directory.h"
#include "platform/storage/stored_settings.h"
#include "progress/power_up_file.h"
#include "services/achievements_manager.h"

namespace plumora {
namespace {

constexpr const char* kFileName = "/powerups";
// The table is about 1.5 KB; anything near this size is not a power-up file.
constexpr std::size_t kMaxFileBytes = std::size_t{1} << 20;

std::string FilePath() { return DataDirectory::File(kFileName).string(); }

}  // namespace

void PowerUpsManager::Start() {
  if (StoredSettings::Get(keys::InitPowerUps) != 0) {
    LoadJsonToPowerUps();
    return;
  }
  // Settings that forgot the table (emptied, unreadable, from a newer game) say nothing about
  // the file, which holds what the player bought: a file that is there is read, never replaced.
  if (FileExists(FilePath())) {
    LoadJsonToPowerUps();
    if (powerUpData) StoredSettings::Set(keys::InitPowerUps, 1);
    return;
  }
  CreatePowerUps();
}

const PowerUp* PowerUpsManager::GetPowerUp(int idx) const {
  const PowerUpData& table = powerUpData ? *powerUpData : FirstStartPowerUps();
  if (idx < 0 || idx >= static_cast<int>(table.powerUps.size())) {
    Log::Error(Log::Format("No such power up existent at index: {0}!", idx));
    return nullptr;
  }
  return &table.powerUps[static_cast<std::size_t>(idx)];
}

int PowerUpsManager::GetNumberOfPowerUps() const {
  const PowerUpData& table = powerUpData ? *powerUpData : FirstStartPowerUps();
  return static_cast<int>(table.powerUps.size());
}

const SpriteAsset* PowerUpsManager::Picture(int idx, int level) const {
  if (idx < 0 || static_cast<std::size_t>(idx) >= powerUpSprites.size()) return nullptr;
  const auto& sprites = powerUpSprites[static_cast<std::size_t>(idx)].sprites;
  if (level < 0 || static_cast<std::size_t>(level) >= sprites.size()) return nullptr;
  return &sprites[static_cast<std::size_t>(level)];
}

const SpriteAsset* PowerUpsManager::CurrentPicture(int idx) const {
  if (idx < 0 || idx >= GetNumberOfPowerUps()) return nullptr;
  const PowerUpData& table = powerUpData ? *powerUpData : FirstStartPowerUps();
  return Picture(idx, table.powerUps[static_cast<std::size_t>(idx)].currentLevel);
}

bool PowerUpsManager::BuyUpgrade(int idx) {
  if (!powerUpData) return false;
  if (idx < 0 || idx >= static_cast<int>(powerUpData->powerUps.size())) {
    Log::Error("Cannot buy an upgrade that has index greater than the available amount of power ups.");
    return false;
  }
  return UpgradePowerUp(idx);
}

bool PowerUpsManager::UpgradePowerUp(int idx) {
  PLUMORA_ASSERT(powerUpData && idx >= 0 && idx < static_cast<int>(powerUpData->powerUps.size()),
                 "UpgradePowerUp needs the table and a valid index: call BuyUpgrade");
  PowerUp& powerUp = powerUpData->powerUps[static_cast<std::size_t>(idx)];
  if (powerUp.currentLevel >= powerUp.maxLevel) {
    Log::Error(
        "PowerUps current level >= max level. Button shouldn't have called this method. Should be handled by "
        "UIManager.");
    return false;
  }
  ++powerUp.currentLevel;
  if (!SaveTable()) {
    // A level that is not in the file would be gone at the next start, with its coins.
    --powerUp.currentLevel;
    return false;
  }
  AchievementsManager::ReportGroup(EAchievements::PowerUp1, 1, false);
  return true;
}

bool PowerUpsManager::CreatePowerUps() {
  powerUpData = FirstStartPowerUps();
  return SaveTable();
}

bool PowerUpsManager::SaveTable() {
  if (!SaveToJsonFile(powerUpData ? &*powerUpData : nullptr)) return false;
  // Only a table that reached the file may be looked for there: after a failed first save
  // the next start builds the table again instead of finding no file.
  if (StoredSettings::Get(keys::InitPowerUps) == 0) StoredSettings::Set(keys::InitPowerUps, 1);
  return true;
}

bool PowerUpsManager::SaveToJsonFile(const PowerUpData* puData) {
  if (puData == nullptr) {
    Log::Error("NullPointerException: Cannot save PowerUps data is null.");
    return false;
  }
  // The settings' own line has told the player that nothing is saved this session.
  if (!StoredSettings::KeepsWrites()) return false;
  const std::string path = FilePath();
  if (!ReplaceFileAtomically(path, WritePowerUpFile(*puData))) return false;
  Log::Info("Power Ups Saved to " + path);
  return true;
}

void PowerUpsManager::LoadJsonFile() {
  const std::string path = FilePath();
  // The table is saved only when an upgrade is bought, so a save killed long ago would
  // otherwise keep its temporary file until the next purchase.
  RemoveInterruptedSaves(path);
  if (!FileExists(path)) {
    Log::Error("Error: Power Ups file not found. Check that the file has been saved before. Path: " + path);
    return;
  }
  std::optional<std::vector<std::uint8_t>> bytes = ReadWholeFile(path, kMaxFileBytes);
  if (!bytes) return;  // ReadWholeFile said why
  PowerUpFileRead read = ReadPowerUpFile(*bytes);
  if (read.status != PowerUpFileStatus::Table) {
    ReplaceDamagedFile(path, read.error);
    return;
  }
  powerUpData = std::move(read.data);
  Log::Info("Power Ups Loaded from " + path);
}

void PowerUpsManager::ReplaceDamagedFile(const std::string& path, const std::string& reason) {
  // A fresh table could not be kept either; the file waits, as found, for a start that can.
  if (!StoredSettings::KeepsWrites()) {
    Log::Error(Log::Format("powerups: {0} is damaged ({1}); kept as found while nothing can be saved", path, reason));
    return;
  }
  std::string moveError;
  const std::filesystem::path moved = MoveAsideDamaged(path, {}, moveError);
  if (moved.empty()) {
    Log::Error(
        Log::Format("powerups: {0} is damaged ({1}) and could not be moved aside ({2})", path, reason, moveError));
    return;
  }
  Log::Error(Log::Format("powerups: {0} is damaged ({1}); moved it to {2} and started on new upgrades", path, reason,
                         moved.string()));
  CreatePowerUps();
}

void PowerUpsManager::LoadJsonToPowerUps() {
  LoadJsonFile();
  if (!powerUpData) {
    Log::Error("Couldn't load power ups into local variable. Check path. Check that it has been saved there before. ");
  }
}

}  // namespace plumora
