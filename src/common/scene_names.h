#pragma once
// The names scenes are registered and loaded by: the screens load each other through
// these, so a screen needs nothing of the screen it goes to.

namespace plumora::scenes {

/// The endless run.
inline constexpr const char* kGame = "Game";
/// The main menu with its settings.
inline constexpr const char* kMenu = "Menu";
/// The paged tutorial.
inline constexpr const char* kTutorialGame = "TutorialGame";
inline constexpr const char* kLevelSelector = "LevelSelector";
inline constexpr const char* kSkinShop = "SkinShop";
inline constexpr const char* kLeaderboard = "Leaderboard";
/// The developer's page of every picture and widget.
inline constexpr const char* kGallery = "Gallery";
/// A still life that shows the drawing at work.
inline constexpr const char* kEmpty = "Empty";

}  // namespace plumora::scenes
