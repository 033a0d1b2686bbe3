/*
 * Keeps the player's progress in memory and writes changes made through its methods straight to
 * stored settings. OnCreate needs the catalogues already set: it numbers their records, brings the
 * stored flag strings up to catalogue length and only then fills the in-memory copies. From there
 * the getters read memory alone, while the changing methods update the copy and the setting in one
 * call. Each loaded scene also leads back here, to refresh the menu's coins and pick the music.
 */
#include "progress/main_game_manager.h"

#include "common/persistent_managers.h"
#include "common/settings_keys.h"
#include "menus/ui_manager.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/log/log.h"
#include "platform/storage/stored_settings.h"
#include "sounds/music.h"

namespace plumora {
namespace {

// What a string key reads before the game ever stored it.
constexpr const char* kMissing = "no";

// The member pointer chooses which bool is read, so one template serves skins and levels. Records
// whose flags are true, false, true give "101".
template <typename Record>
std::string Flags(const std::vector<Record>& records, bool Record::*flag) {
  std::string flags;
  flags.reserve(records.size());
  for (const Record& record : records) flags.push_back(record.*flag ? '1' : '0');
  return flags;
}

// Makes the stored string under `key` at least as long as the catalogue: `created` on the
// first start, else the stored characters followed by the tail of `appended`. Nothing the
// player has is ever shortened or changed, even by an older, shorter catalogue.
void SyncStoredFlags(const StoredString& key, const std::string& created, const std::string& appended) {
  std::string stored = StoredSettings::Get(key, kMissing);
  if (stored == kMissing) {
    StoredSettings::Set(key, created);
    return;
  }
  if (stored.size() == created.size()) return;
  // Copies `appended` from the first position the stored string lacks: stored "110" with appended
  // "10010" becomes "11010". A stored string longer than the catalogue skips this and is written
  // back unchanged.
  if (stored.size() < appended.size()) stored.append(appended, stored.size());
  StoredSettings::Set(key, stored);
}

// The second bound only matters when a settings write failed and left a short string.
bool Within(int ID, std::size_t catalogueSize, const std::string& flags) {
  if (ID >= 0 && static_cast<std::size_t>(ID) < catalogueSize && static_cast<std::size_t>(ID) < flags.size()) {
    return true;
  }
  Log::Error("Wrong ID: out of bounds!");
  return false;
}

// The index is not checked here, so callers must have passed Within first. Flags only ever go to
// '1'; nothing in this class sets one back.
void StoreFlag(std::string& flags, const StoredString& key, int ID) {
  flags[static_cast<std::size_t>(ID)] = '1';
  StoredSettings::Set(key, flags);
}

}  // namespace

void MainGameManager::OnCreate() {
  RegisterPersistentInstance(instance, *this);

  for (std::size_t i = 0; i < levels.size(); ++i) levels[i].ID = static_cast<int>(i);
  for (std::size_t i = 0; i < skins.size(); ++i) skins[i].ID = static_cast<int>(i);

  // The same string serves as first-start value and as tail, so a skin or level added by an update
  // begins with its own `unlocked` flag.
  const std::string skinFlags = Flags(skins, &Skin::unlocked);
  const std::string levelFlags = Flags(levels, &Level::unlocked);
  SyncStoredFlags(keys::unlockedSkins, skinFlags, skinFlags);
  SyncStoredFlags(keys::unlockedLevels, levelFlags, levelFlags);
  // A level added by an update has not been played, whatever its record says.
  SyncStoredFlags(keys::doneLevels, Flags(levels, &Level::levelDone), std::string(levels.size(), '0'));

  // Read after the syncs, so the copies receive the lengthened strings and new catalogue IDs fall
  // inside them.
  unlockedSkins = StoredSettings::Get(keys::unlockedSkins);
  unlockedLevels = StoredSettings::Get(keys::unlockedLevels);
  doneLevels = StoredSettings::Get(keys::doneLevels);
  selectedSkin = StoredSettings::Get(keys::selectedSkin);
  currency = StoredSettings::Get(keys::currency);

  // The engine has no unsubscribe; a disabled store simply does not react.
  gameObject().GetEngine().SubscribeSceneLoaded(*this, [this](const std::string& scene) {
    if (IsActiveAndEnabled()) OnLevelFinishedLoading(scene);
  });
}

void MainGameManager::Start() { RefreshMenuCoins(); }

void MainGameManager::RefreshMenuCoins() {
  // The pointer is null when no menu is there, and then there is nothing to refresh.
  if (UIManager* menu = UIManager::instance.Get()) menu->UpdateCurrencyDisplay();
}

void MainGameManager::OnLevelFinishedLoading(const std::string& scene) {
  // Comes before the music lookup, so the coins are refreshed even when there is no Music instance
  // and the method returns early.
  if (scene == "Menu") RefreshMenuCoins();
  Music* music = Music::instance.Get();
  if (music == nullptr) return;
  if (scene == "Menu") music->PlayMenuMusic();
  if (scene == "Game") music->PlayGameMusic();
}

void MainGameManager::UnlockSkin(int ID) {
  if (!Within(ID, skins.size(), unlockedSkins)) return;
  if (unlockedSkins[static_cast<std::size_t>(ID)] == '1') {
    Log::Info("Cannot buy twice. Check implementation in SkinShop.");
    return;
  }
  StoreFlag(unlockedSkins, keys::unlockedSkins, ID);
}

void MainGameManager::LevelDone(int ID) { MarkLevel(doneLevels, keys::doneLevels, ID); }
void MainGameManager::UnlockLevel(int ID) { MarkLevel(unlockedLevels, keys::unlockedLevels, ID); }

// Shared by finishing and unlocking. Unlike UnlockSkin it ignores a repeated call without a log
// line, and the early return also spares a settings write.
void MainGameManager::MarkLevel(std::string& flags, const StoredString& key, int ID) {
  if (!Within(ID, levels.size(), flags)) return;
  if (flags[static_cast<std::size_t>(ID)] != '0') return;
  StoreFlag(flags, key, ID);
}

void MainGameManager::SetCurrentPlayingLevel(int ID) { currentPlayingLevel = ID; }
int MainGameManager::GetCurrentPlayingLevel() const { return currentPlayingLevel; }

bool MainGameManager::IsSkinUnlocked(int ID) const {
  // Bounded by the stored string, not the catalogue: the string may be longer than `skins` after a
  // start with a shorter catalogue, and those extra skins still count as unlocked.
  return ID >= 0 && static_cast<std::size_t>(ID) < unlockedSkins.size() &&
         unlockedSkins[static_cast<std::size_t>(ID)] == '1';
}

bool MainGameManager::WithDrawMoney(int cost) {
  // An exact match is enough: 500 coins pay a cost of 500 and leave 0.
  if (currency < cost) return false;
  SetCurrency(std::int64_t{currency} - cost);
  return true;
}

void MainGameManager::IncrementCurrency() { IncrementCurrency(1); }

// Widened to 64 bits before adding, because 2147483647 + 1 would overflow an int; SetCurrency can
// then clamp the true sum.
void MainGameManager::IncrementCurrency(int amount) { SetCurrency(std::int64_t{currency} + amount); }

void MainGameManager::SetCurrency(std::int64_t value) {
  // Both the copy and the setting take the clamped value, so they cannot differ by an out-of-range
  // amount.
  currency = keys::currency.Clamp(value);
  StoredSettings::Set(keys::currency, currency);
}

int MainGameManager::GetCurrency() const { return currency; }
const std::string& MainGameManager::GetUnlockedSkins() const { return unlockedSkins; }
const std::string& MainGameManager::GetUnlockedLevels() const { return unlockedLevels; }
const std::string& MainGameManager::GetDoneLevels() const { return doneLevels; }
int MainGameManager::GetSelectedSkin() const { return selectedSkin; }

void MainGameManager::SetSelectedSkin(int ID) {
  selectedSkin = ID;
  StoredSettings::Set(keys::selectedSkin, selectedSkin);
}

bool MainGameManager::GetNewHighScoreHome() const { return newHighScoreHome; }
void MainGameManager::SetNewHighScoreHome(bool b) { newHighScoreHome = b; }

const SpriteAsset& MainGameManager::GetCompleteSkinImage(int skin_id) const {
  // Static because a reference is returned: it must outlive the call when the catalogue is empty
  // and there is no skin 0 to fall back on.
  static const SpriteAsset kNone;
  if (skin_id >= 0 && static_cast<std::size_t>(skin_id) < skins.size()) {
    return skins[static_cast<std::size_t>(skin_id)].complete;
  }
  Log::Info("Skin out of bound. Wrong entry in database? Not updated game? Will return default skin 0.");
  return skins.empty() ? kNone : skins.front().complete;
}

}  // namespace plumora
