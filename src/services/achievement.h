#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace plumora {

/// The achievements by their index in the list, in the "/achievements" file and in the game
/// services' configuration. Each name ends in the steps the achievement takes.
enum class EAchievements : int {
  Flap100 = 0, Flap1000 = 1, Flap5000 = 2, Flap10000 = 3,
  Combo1 = 4, Combo3 = 5, Combo5 = 6, Combo10 = 7,
  PowerUp1 = 8, PowerUp2 = 9, PowerUp5 = 10, PowerUp10 = 11,
  Skin1 = 12, Skin3 = 13, Skin5 = 14, Skin20 = 15,
  Revive1 = 16, Revive5 = 17, Revive50 = 18, Revive100 = 19,
};

/// How many achievements there are, and how many make one group (a flap, a combo, an upgrade,
/// a skin or a revive counts for each achievement of its group).
inline constexpr int kAchievementCount = 20;
inline constexpr int kAchievementGroupSize = 4;

/// One achievement's progress, as the "/achievements" file keeps it: the fields in the
/// order the file writes them.
struct Achievement {
  /// The achievement's global ID with the game services.
  std::string GlobalID{};
  /// Steps to completion.
  std::int32_t NumberOfStepsToDo = 0;
  /// Steps done so far.
  std::int32_t NumberOfStepsDone = 0;

  /// Adds `amount` (which may be negative), held within the 32-bit range.
  void IncrementNumberOfStepsDone(int amount);
  /// Raises the steps done to `value`; a value below 0 or below the steps done changes nothing.
  void SetNumberOfStepsDone(int value);
  /// Steps done over steps to do, within 0..1, times 100; 100 for an achievement of no steps.
  float Percentage() const;

  bool operator==(const Achievement&) const = default;
};

/// The achievement list, in EAchievements order: the root of the "/achievements" file.
struct AchievementsData {
  std::vector<Achievement> achievements{};

  bool operator==(const AchievementsData&) const = default;
};

}  // namespace plumora
