#include "progress/power_ups_manager.h"

#include <string>

#include "platform/log/assert.h"
#include "platform/log/log.h"
#include "platform/storage/atomic_file.h"
#include "platform/storage/data_directory.h"
#include "platform/storage/stored_settings.h"
#include "progress/power_up_file.h"

namespace plumora {
namespace {

constexpr const char* kInitKey = "InitPowerUps";
constexpr const char* kFileName = "/powerups";
// The table is about 1.5 KB; anything near this size is not a power-up file.
constexpr std::size_t kMaxFileBytes = std::size_t{1} << 20;

std::string FilePath() { return DataDirectory::File(kFileName).string(); }

}  // namespace

void PowerUpsManager::Start() {
  if (StoredSettings::GetInt(kInitKey, 0) != 0) {
    LoadJsonToPowerUps();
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
  // The achievement steps for bought upgrades are reported here once the achievements
  // tracker exists.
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
  if (StoredSettings::GetInt(kInitKey, 0) == 0) StoredSettings::SetInt(kInitKey, 1);
  return true;
}

bool PowerUpsManager::SaveToJsonFile(const PowerUpData* puData) {
  if (puData == nullptr) {
    Log::Error("NullPointerException: Cannot save PowerUps data is null.");
    return false;
  }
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
  switch (read.status) {
    case PowerUpFileStatus::Table:
      powerUpData = std::move(read.data);
      break;
    case PowerUpFileStatus::OtherRoot:
      break;
    case PowerUpFileStatus::Unreadable:
      return;  // the reader said why
    case PowerUpFileStatus::Unusable:
      Log::Error(Log::Format("powerups: {0} holds no usable power-up table: {1}", path, read.error));
      return;
  }
  Log::Info("Power Ups Loaded from " + path);
}

void PowerUpsManager::LoadJsonToPowerUps() {
  LoadJsonFile();
  if (!powerUpData) {
    Log::Error("Couldn't load power ups into local variable. Check path. Check that it has been saved there before. ");
  }
}

}  // namespace plumora
