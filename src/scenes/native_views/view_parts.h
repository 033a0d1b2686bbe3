#pragma once
// The pieces both views of the game services are made of.
#include <functional>
#include <string>
#include <string_view>

#include "platform/native/native_views.h"

namespace plumora {

class Engine;
class GameObject;
class Transform;

namespace native_views {

/// A view of the game services over every screen: its own canvas on top, the screen dimmed
/// (the dim takes every touch) and a tall card titled `title` with the player's name under the
/// title and a close button named `closeName` that calls `close`.
struct ViewSheet {
  /// The canvas: the view's root, which the services take away when it closes.
  GameObject* root = nullptr;
  Transform* card = nullptr;
};
ViewSheet AddViewSheet(Engine& engine, const std::string& name, std::string_view title, std::string_view player,
                       const std::string& closeName, std::function<void()> close);

/// The card's area below its header, where a view lays its content out.
inline constexpr float kCardWidth = 1000;
inline constexpr float kCardHeight = 1720;
inline constexpr float kHeaderHeight = 300;

GameObject* BuildLeaderboardView(Engine& engine, const LeaderboardViewContent& content, std::function<void()> close);
GameObject* BuildAchievementsView(Engine& engine, const AchievementsViewContent& content, std::function<void()> close);

}  // namespace native_views
}  // namespace plumora
