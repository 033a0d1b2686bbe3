#pragma once
#include <optional>

#include "platform/core/singleton.h"
#include "services/achievement.h"

namespace plumora {

struct NativeResult;

/// Keeps the player's progress on the achievements, saves it in the "/achievements" file and
/// reports it to the game services as a completion percentage. Gameplay reports its events by
/// achievement (ReportGroup); the menu's achievements button opens the services' view after
/// re-reporting every achievement.
///
/// At its first frame the list is built from the services' configured achievements on the
/// very first start ("InitAchievement" then reads 1) and loaded from the file on every later
/// one; a saved list shorter than the configuration takes the new achievements at its end. A
/// file that cannot be loaded disables the manager until the game ends: it then counts,
/// reports and saves nothing, so the file stays exactly as found. The list is saved whenever
/// the game goes to the background or quits.
class AchievementsManager : public Singleton<AchievementsManager> {
 public:
  /// Counts and reports achievement `idx`. With `init` false (gameplay) a completed one is
  /// left alone, and `amount` is added, or with `setAmount` becomes the steps done when it is
  /// more; with `init` true nothing is counted and the current percentage is sent even for a
  /// completed one. An index outside the list is refused with an error line.
  void UpdateIncrementalAchievement(int idx, int amount, bool setAmount, bool init);
  /// Re-sends every achievement's percentage, in order.
  void ReportAchievementsOnInit();
  /// Opens the services' achievements view after re-sending every percentage; while the
  /// player is not signed in it starts a sign-in instead and shows nothing.
  void ShowAchievementsUI();
  /// Writes `aData` to "/achievements" in the data directory, replacing the old file
  /// atomically. False, writing nothing, without a list or while the settings are kept in
  /// memory only (see StoredSettings::KeepsWrites).
  bool SaveToJsonFile(const AchievementsData* aData);
  /// Reads "/achievements" into the list; the list stays empty when the file is missing or
  /// cannot be read.
  void LoadJsonFile();

  /// Reports one gameplay event to the four achievements of the group that starts at `first`,
  /// in index order (see UpdateIncrementalAchievement).
  static void ReportGroup(EAchievements first, int amount, bool setAmount);

  /// True once the saved progress could not be loaded.
  bool IsDisabled() const { return achievementDisabled; }
  /// The list, once built or loaded.
  const std::optional<AchievementsData>& Data() const { return achievementsData; }

 protected:
  void Start() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

 private:
  /// The first start: a fresh list from the configuration, saved.
  void CreateList();
  /// A later start: the saved list, extended to the configuration, or the disabled state.
  void LoadList();
  /// The result of reporting achievement `idx` at `percentage`, in the log.
  void ReportDone(int idx, float percentage, const NativeResult& result) const;

  bool achievementDisabled = false;
  std::optional<AchievementsData> achievementsData;
};

}  // namespace plumora
