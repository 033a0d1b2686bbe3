#include "services/achievements_manager.h"

#include <string>

#include "common/settings_keys.h"
#include "platform/log/log.h"
#include "platform/native/native_services.h"
#include "platform/storage/atomic_file.h"
#include "platform/storage/data_directory.h"
#include "platform/storage/stored_settings.h"
#include "services/achievement_file.h"
#include "services/leader_board_manager.h"
#include "services/service_errors.h"

namespace plumora {

namespace {

constexpr const char* kFileName = "/achievements";
// Twenty records take well under a kilobyte; anything near this size is no achievement list.
constexpr std::size_t kMaxFileBytes = std::size_t{1} << 20;

std::string FilePath() { return DataDirectory::File(kFileName).string(); }

/// The services' configured achievements; none without services.
const std::vector<AchievementSetting>& Configured() {
  static const std::vector<AchievementSetting> kNone;
  const NativeServices* services = NativeServices::Current();
  return services != nullptr ? services->AchievementSettings() : kNone;
}

Achievement Fresh(const AchievementSetting& setting) {
  return {.GlobalID = setting.globalId, .NumberOfStepsToDo = setting.numberOfSteps, .NumberOfStepsDone = 0};
}

}  // namespace

void AchievementsManager::Start() {
  // Settings that forgot the list (emptied, unreadable, of a newer game) say nothing about the
  // file, which holds what the player achieved: a file that is there is loaded, never replaced.
  if (StoredSettings::Get(keys::InitAchievement) == 0 && !FileExists(FilePath())) {
    CreateList();
    return;
  }
  LoadList();
  if (achievementsData && StoredSettings::Get(keys::InitAchievement) == 0) StoredSettings::Set(keys::InitAchievement, 1);
}

void AchievementsManager::CreateList() {
  AchievementsData data;
  for (const AchievementSetting& setting : Configured()) data.achievements.push_back(Fresh(setting));
  achievementsData = std::move(data);
  // Only a list that reached the file may be looked for there: after a failed first save the
  // next start builds the list again instead of finding no file and giving up on it.
  if (SaveToJsonFile(&*achievementsData)) StoredSettings::Set(keys::InitAchievement, 1);
}

void AchievementsManager::LoadList() {
  LoadJsonFile();
  if (!achievementsData) {
    achievementDisabled = true;
    Log::Error("Error when trying to load achievements data from json file inside " + DataDirectory::Path().string() +
               "/achievements. Make sure that the file exists, e.g. that the achievements were previously loaded.");
    return;
  }
  const std::vector<AchievementSetting>& configured = Configured();
  std::vector<Achievement>& list = achievementsData->achievements;
  // Achievements added to the game since the list was saved start at 0, the others keep theirs.
  for (std::size_t i = list.size(); i < configured.size(); ++i) list.push_back(Fresh(configured[i]));
}

void AchievementsManager::UpdateIncrementalAchievement(int idx, int amount, bool setAmount, bool init) {
  if (achievementDisabled) return;
  const std::size_t count = achievementsData ? achievementsData->achievements.size() : 0;
  if (idx < 0 || static_cast<std::size_t>(idx) >= count) {
    Log::Error("No achievement at index ", idx, ": the achievement list holds ", count);
    return;
  }
  Achievement& achievement = achievementsData->achievements[static_cast<std::size_t>(idx)];
  if (!init) {
    // A completed achievement is not reported again by play.
    if (achievement.NumberOfStepsDone >= achievement.NumberOfStepsToDo) return;
    if (setAmount) {
      achievement.SetNumberOfStepsDone(amount);
    } else {
      achievement.IncrementNumberOfStepsDone(amount);
    }
  }
  NativeServices* services = NativeServices::Current();
  if (services == nullptr) {
    Log::Error("No native game services found!");
    return;
  }
  const float percentage = achievement.Percentage();
  // Small enough to live inside the completion itself, even in the browser build's smaller
  // one (three 32-bit words): a flap reports four achievements, and a frame of play allocates
  // nothing. The manager is the registered one, if still there, when the answer comes.
  services->ReportAchievementProgress(achievement.GlobalID, percentage, [idx, percentage](const NativeResult& r) {
    if (const AchievementsManager* live = RegisteredInstance()) live->ReportDone(idx, percentage, r);
  });
}

void AchievementsManager::ReportDone(int idx, float percentage, const NativeResult& result) const {
  const std::string& id = achievementsData->achievements[static_cast<std::size_t>(idx)].GlobalID;
  if (result.success) {
    Log::Warning("Request to report progress of achievement with GID= ", id, " finished successfully.");
    Log::Warning("Percentage completed= ", percentage, ".");
  } else {
    Log::Warning("Request to report progress of achievement with GID= ", id, " failed.");
    Log::Warning("Error= ", ErrorOrNull(result.error), ".");
  }
}

void AchievementsManager::ReportAchievementsOnInit() {
  if (!achievementsData) return;
  const int count = static_cast<int>(achievementsData->achievements.size());
  for (int i = 0; i < count; ++i) UpdateIncrementalAchievement(i, 0, false, true);
}

void AchievementsManager::ShowAchievementsUI() {
  if (!LeaderBoardManager::Instance()->CheckIfLoggedIn()) return;
  ReportAchievementsOnInit();
  NativeServices* services = NativeServices::Current();
  if (services == nullptr) return;
  services->ShowAchievementsView([](const std::string& error) {
    Log::Info("Achievements view dismissed.");
    if (!error.empty()) Log::Info("Error= ", error, ".");
  });
}

void AchievementsManager::ReportGroup(EAchievements first, int amount, bool setAmount) {
  AchievementsManager* manager = Instance();
  for (int k = 0; k < kAchievementGroupSize; ++k) {
    manager->UpdateIncrementalAchievement(static_cast<int>(first) + k, amount, setAmount, false);
  }
}

bool AchievementsManager::SaveToJsonFile(const AchievementsData* aData) {
  if (aData == nullptr) {
    Log::Error("NullPointerException: Cannot save Achievements data is null.");
    return false;
  }
  // The settings' own line has told the player that nothing is saved this session.
  if (!StoredSettings::KeepsWrites()) return false;
  const std::string path = FilePath();
  if (!ReplaceFileAtomically(path, WriteAchievementFile(*aData))) return false;
  Log::Info("Achievements Saved to " + path);
  return true;
}

void AchievementsManager::LoadJsonFile() {
  const std::string path = FilePath();
  RemoveInterruptedSaves(path);
  if (!FileExists(path)) {
    Log::Error("Error: Achievements file not found. Check that the file has been saved before. Path: " + path);
    return;
  }
  std::optional<std::vector<std::uint8_t>> bytes = ReadWholeFile(path, kMaxFileBytes);
  if (!bytes) return;  // ReadWholeFile said why
  AchievementFileRead read = ReadAchievementFile(*bytes);
  if (!read.data) {
    Log::Error(Log::Format("achievements: {0} cannot be read ({1})", path, read.error));
    return;
  }
  achievementsData = std::move(read.data);
  Log::Info("Achievements Loaded from " + path);
}

// Before its first frame the manager has built or loaded nothing, so it has nothing to save.
void AchievementsManager::OnApplicationPause(bool paused) {
  if (paused && HasStarted() && !achievementDisabled) SaveToJsonFile(achievementsData ? &*achievementsData : nullptr);
}

void AchievementsManager::OnApplicationQuit() {
  if (HasStarted() && !achievementDisabled) SaveToJsonFile(achievementsData ? &*achievementsData : nullptr);
}

}  // namespace plumora
