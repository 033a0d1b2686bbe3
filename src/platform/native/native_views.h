#pragma once
// What the desktop's game services show in their views, and the builders that give the views
// their look. The services hold no art or text of the game: the game registers the builders,
// which make the view's widgets from its own kit.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/native/native_services.h"

namespace plumora {

class Engine;
class GameObject;

/// One score of a leaderboard view.
struct LeaderboardEntry {
  /// 1 for the best.
  int rank = 1;
  std::int64_t score = 0;
  /// The day the score was first reached ("2025-03-14").
  std::string date{};
};

/// One leaderboard with its scores in the view's time scope, best first.
struct LeaderboardBoard {
  std::string globalId{};
  std::vector<LeaderboardEntry> entries{};
};

/// The leaderboard view: every configured board, with the one asked for shown first.
struct LeaderboardViewContent {
  /// The local player's name.
  std::string player{};
  std::vector<LeaderboardBoard> boards{};
  /// Index in `boards` of the board asked for (0 when it is not configured).
  std::size_t shown = 0;
  LeaderboardTimeScope scope = LeaderboardTimeScope::AllTime;
};

/// One achievement of the achievements view.
struct AchievementProgress {
  std::string globalId{};
  int numberOfSteps = 1;
  /// The best percentage reported, 0 to 100.
  float percentage = 0;
};

/// The achievements view: every configured achievement, in the configured order.
struct AchievementsViewContent {
  std::string player{};
  std::vector<AchievementProgress> achievements{};
};

/// Builds a view on the engine and returns its root object (a canvas over everything, which
/// the services destroy when the view closes); the view's own close control calls `close`.
template <typename Content>
using NativeViewBuilder = std::function<GameObject*(Engine& engine, const Content& content, std::function<void()> close)>;

/// The game's look for the services' views.
struct NativeViewBuilders {
  NativeViewBuilder<LeaderboardViewContent> leaderboard{};
  NativeViewBuilder<AchievementsViewContent> achievements{};
};

}  // namespace plumora
